/*
 * Measures the room beside the indicator through the style, and uses that one measure both to
 * shorten the drawn caption and to decide on a tooltip.
 */
#include "ui/toolkit/checkbox.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

QStyleOptionButton Option(const QCheckBox& box, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = text;
    option.rect = box.rect();
    return option;
}

}  // namespace

int CaptionRoom(const QCheckBox& box) {
    const QStyleOptionButton option = Option(box, box.text());
    return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box).width();
}

void TCheckBox::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the option's copy is shortened, so text() still returns the whole caption.
    option.text = fontMetrics().elidedText(text(), Qt::ElideRight, CaptionRoom(*this));
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

void SetCaption(QCheckBox& box, const QString& caption) {
    box.setText(caption);
    // Resized first, because CaptionRoom measures the box's present width. A caption that fits
    // clears both texts below, so none is left from an earlier, longer one.
    box.adjustSize();
    const bool cut = box.fontMetrics().horizontalAdvance(caption) > CaptionRoom(box);
    box.setToolTip(cut ? caption.trimmed() : QString());
    box.setAccessibleName(cut ? caption.trimmed() : QString());
}
