#include "ui/help.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/helptext.h"
#include "ui/toolkit/guard.h"

TfHelp* fHelp = nullptr;

TfHelp::TfHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fHelp"));
    setWindowTitle(QStringLiteral("Geography quiz"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Closing the main window ends the program even while help is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont font;
    font.setPixelSize(17);
    setFont(font);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Help text"));
    Memo1->setGeometry(5, 10, 1070, 465);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(17);
    Memo1->setFont(fixed);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setPlainText(QString::fromUtf8(HelpText));

    btClose = new QPushButton(QStringLiteral("Close"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setGeometry(981, 488, 94, 31);
    connect(btClose, &QPushButton::clicked, this,
            [this] { Guarded([this] { btCloseClick(btClose); }); });

    move(337, 226);
    resize(1081, 524);
}

void TfHelp::btCloseClick(QObject*) {
    close();
}
