#include "ui/toolkit/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "ui/toolkit/qtext.h"

namespace {

QPointer<QWidget> dialogParent;

class TQtDialogs : public TDialogs {
public:
    void MessageBox(const std::string& caption, const std::string& text, TMsgKind kind) override {
        MessageBox(caption, text, kind, TMsgDetails{});
    }

    void MessageBox(const std::string& caption, const std::string& text, TMsgKind kind,
                    const TMsgDetails& details) override {
        QMessageBox box(kind == TMsgKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                        QStr(caption), QStr(text), QMessageBox::Ok, dialogParent);
        if (!details.informative.empty()) {
            box.setInformativeText(QStr(details.informative));
        }
        if (!details.detailed.empty()) {
            box.setDetailedText(QStr(details.detailed));
        }
        box.exec();
    }

    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override {
        bool ok = false;
        const QString text = QInputDialog::getText(dialogParent, QStr(caption), QStr(prompt),
                                                   QLineEdit::Normal, QStr(defaultText), &ok);
        if (!ok) {
            return std::nullopt;
        }
        return StdStr(text);
    }

    bool ErrorBox(const std::string& text) override {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Geography quiz"), QStr(text),
                        QMessageBox::NoButton, dialogParent);
        box.setInformativeText(QStringLiteral("Go on with the program, or end it?"));
        QPushButton* goOn = box.addButton(QStringLiteral("Go on"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("End program"), QMessageBox::DestructiveRole);
        box.setDefaultButton(goOn);
        box.setEscapeButton(goOn);
        box.exec();
        return box.clickedButton() == goOn;
    }
};

std::unique_ptr<TDialogs>& Installed() {
    static std::unique_ptr<TDialogs> dialogs = std::make_unique<TQtDialogs>();
    return dialogs;
}

}  // namespace

void TDialogs::MessageBox(const std::string& caption, const std::string& text, TMsgKind kind,
                          const TMsgDetails&) {
    MessageBox(caption, text, kind);
}

TDialogs& Dialogs() {
    return *Installed();
}

std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> dialogs) {
    if (!dialogs) {
        dialogs = std::make_unique<TQtDialogs>();
    }
    std::swap(Installed(), dialogs);
    return dialogs;
}

void SetDialogParent(QWidget* parent) {
    dialogParent = parent;
}
