#include "ui/explore/tabledelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

const QStaticText& TTableDelegate::Text(const QString& text, const QFont& font) const {
    if (font != font_) {
        texts_.clear();
        font_ = font;
    }
    auto found = texts_.find(text);
    if (found == texts_.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(QTransform(), font);
        found = texts_.insert(text, laidOut);
    }
    return *found;
}

void TTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();  // the style draws the cell without its text
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QRect room =
        style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(3, 0, -3, 0);
    const QStaticText& laidOut = Text(text, item.font);
    const QSizeF size = laidOut.size();
    const double left =
        item.displayAlignment & Qt::AlignRight ? room.right() + 1 - size.width() : room.left();
    const double top = room.top() + (room.height() - size.height()) / 2;
    const bool selected = item.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        item.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->save();
    painter->setClipRect(room);
    painter->setFont(item.font);
    painter->setPen(
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(QPointF(left, top), laidOut);
    painter->restore();
}
