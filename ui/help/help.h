#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The help window: a fixed usage text, shown and hidden from the main window's Help menu.
// Closing it only hides it.
class TfHelp : public QWidget {
    Q_OBJECT
public:
    explicit TfHelp(QWidget* parent = nullptr);

    void btCloseClick(QObject* sender);

    QPlainTextEdit* Memo1;
    QPushButton* btClose;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddKeys();
};

extern TfHelp* fHelp;
