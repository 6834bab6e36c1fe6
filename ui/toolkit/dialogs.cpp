#include "ui/toolkit/dialogs.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "ui/toolkit/caption.h"
#include "ui/toolkit/qtext.h"
#include "ui/toolkit/screenplace.h"

namespace {

QPointer<QWidget> dialogParent;

// Qt sizes a message box to its text, so that the lines of its details would wrap; it grows to
// show them whole, as far as half the screen allows.
void WidenForLines(QMessageBox& box) {
    auto* details = box.findChild<QTextEdit*>();
    if (!details) {
        return;
    }
    const QFontMetrics metrics(details->font());
    int widest = 0;
    for (const QString& line : box.detailedText().split('\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const QScreen* screen = box.screen();
    const int limit = screen ? screen->availableGeometry().width() / 2 : 800;
    // The frame, the document's margins, a scroll bar and a little room for the wrap.
    const int frame =
        2 * details->frameWidth() + 2 * static_cast<int>(details->document()->documentMargin()) +
        details->verticalScrollBar()->sizeHint().width() + 2 * metrics.averageCharWidth();
    details->setMinimumWidth(std::min(widest + frame, limit));
}

// A message box that keeps clear of a part of the screen. It is moved as it is shown, when its
// size is known and before it is on the screen, so that it never shows where it would cover it.
class TPlacedMessageBox : public QMessageBox {
public:
    TPlacedMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* parent,
                      const QRect& keepClear)
        : QMessageBox(icon, caption, text, QMessageBox::Ok, parent), keepClear_(keepClear) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QScreen* on = QGuiApplication::screenAt(keepClear_.center());
        if (!on) {
            on = screen();
        }
        if (keepClear_.isEmpty() || !on) {
            return;
        }
        const QRect window =
            parentWidget() ? parentWidget()->window()->frameGeometry() : keepClear_;
        const QMargins margins = FrameMargins(*this);
        const std::optional<QPoint> place =
            PlaceClearOf(size().grownBy(margins), keepClear_, window, on->availableGeometry());
        if (place) {
            // By the client area: the frame may not be known yet.
            setGeometry(QRect(*place + QPoint(margins.left(), margins.top()), size()));
        }
    }

private:
    QRect keepClear_;
};

class TQtDialogs : public TDialogs {
public:
    void MessageBox(const std::string& caption, const std::string& text, TMsgKind kind) override {
        MessageBox(caption, text, kind, TMsgDetails{});
    }

    void MessageBox(const std::string& caption, const std::string& text, TMsgKind kind,
                    const TMsgDetails& details) override {
        TPlacedMessageBox box(
            kind == TMsgKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
            QStr(caption), QStr(text), dialogParent, details.keepClear);
        if (!details.informative.empty()) {
            box.setInformativeText(QStr(details.informative));
        }
        if (!details.detailed.empty()) {
            box.setDetailedText(QStr(details.detailed));
            WidenForLines(box);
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

    bool Confirm(const std::string& caption, const std::string& text,
                 const std::string& action) override {
        QMessageBox box(QMessageBox::Question, QStr(caption), QStr(text), QMessageBox::NoButton,
                        dialogParent);
        QPushButton* act = box.addButton(QStr(action), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == act;
    }

    bool ErrorBox(const std::string& text) override {
        QMessageBox box(QMessageBox::Critical, QStr(WindowCaption()), QStr(text),
                        QMessageBox::NoButton, dialogParent);
        box.setInformativeText(
            QCoreApplication::translate("ErrorReport", "Go on with the program, or end it?"));
        //: The button of an error report that goes on with the program.
        QPushButton* goOn = box.addButton(QCoreApplication::translate("ErrorReport", "Go on"),
                                          QMessageBox::AcceptRole);
        //: The button of an error report that ends the program.
        box.addButton(QCoreApplication::translate("ErrorReport", "End program"),
                      QMessageBox::DestructiveRole);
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

bool TDialogs::Confirm(const std::string&, const std::string&, const std::string&) {
    return false;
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
