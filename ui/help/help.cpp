#include "ui/help/help.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include "ui/help/helptext.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/screenplace.h"

TfHelp* fHelp = nullptr;

TfHelp::TfHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fHelp"));
    setWindowTitle(QString::fromStdString(WindowCaption()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Closing the main window ends the program even while help is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont font;
    font.setPixelSize(17);
    setFont(font);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(tr("Help text"));
    Memo1->setGeometry(5, 10, 1070, 465);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(17);
    Memo1->setFont(fixed);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setPlainText(HelpText());

    //: The button that closes the help window.
    btClose = new QPushButton(tr("Close"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setGeometry(981, 488, 94, 31);
    connect(btClose, &QPushButton::clicked, this,
            [this] { Guarded([this] { btCloseClick(btClose); }); });

    move(337, 226);
    resize(1081, 524);
    KeepOnScreen(*this);
    AddKeys();
}

// Memo1 takes no focus from the keyboard, so the window itself closes on Escape and scrolls
// the text on the page and arrow keys, wherever the focus is.
void TfHelp::AddKeys() {
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, [this] { btCloseClick(this); });
    const struct {
        Qt::Key key;
        QAbstractSlider::SliderAction action;
    } scrolls[] = {{Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
                   {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
                   {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
                   {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
                   {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
                   {Qt::Key_End, QAbstractSlider::SliderToMaximum}};
    for (const auto& scroll : scrolls) {
        auto* shortcut = new QShortcut(QKeySequence(scroll.key), this);
        connect(shortcut, &QShortcut::activated, this, [this, action = scroll.action] {
            Memo1->verticalScrollBar()->triggerAction(action);
        });
    }
}

// At the layout's size the text box and the button stand where they were drawn; a window
// made smaller to fit the screen keeps the button in its lower right corner.
void TfHelp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Memo1->setGeometry(5, 10, width() - 11, height() - 59);
    btClose->move(width() - 100, height() - 36);
}

void TfHelp::btCloseClick(QObject*) {
    close();
}
