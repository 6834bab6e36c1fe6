/*
 * Three stacked buttons, with icons painted in code, that sit in the top right corner of their
 * parent. Clicks are passed on to the widget's own ZoomIn, ZoomOut and Fit, and Follow sets which
 * buttons can be pressed from the zoom it is given. Place has to run again whenever the parent's
 * width changes, since the position is worked out from that width at the call.
 */
#include "ui/map/zoombuttons.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "ui/map/maptexts.h"

namespace {

constexpr int ButtonSide = 26;
constexpr int IconSide = 16;
constexpr int Margin = 6;

enum class TIcon { Plus, Minus, Fit };

// Drawn rather than taken from a font, so that every platform shows the same shapes.
QPixmap IconPicture(TIcon kind, const QColor& color, qreal ratio) {
    QPixmap picture(QSize(IconSide, IconSide) * ratio);
    // With the ratio set, painting uses units of 0 to 16 at any density: at ratio 2 the picture
    // has 32 by 32 pixels, yet the coordinates below stay the same.
    picture.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap));
    const double middle = IconSide / 2.0;
    if (kind == TIcon::Fit) {
        // Four corners of a frame.
        constexpr double A = 2;
        constexpr double B = IconSide - 2;
        constexpr double L = 3.5;
        // Each entry is a corner and the directions of its two arms: {B, A, -1, 1} starts at (14,
        // 2) and runs to (10.5, 2) and (14, 5.5).
        for (const auto& [x, y, dx, dy] : {std::array{A, A, 1.0, 1.0},
                                           {B, A, -1.0, 1.0},
                                           {A, B, 1.0, -1.0},
                                           {B, B, -1.0, -1.0}}) {
            painter.drawLine(QPointF(x, y), QPointF(x + dx * L, y));
            painter.drawLine(QPointF(x, y), QPointF(x, y + dy * L));
        }
    } else {
        painter.drawLine(QPointF(3, middle), QPointF(IconSide - 3, middle));
        if (kind == TIcon::Plus) {
            painter.drawLine(QPointF(middle, 3), QPointF(middle, IconSide - 3));
        }
    }
    return picture;
}

// Sharp on screens of pixel ratio 1 and 2 alike.
QIcon Icon(TIcon kind, const QColor& color) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(IconPicture(kind, color, ratio));
    }
    return icon;
}

QToolButton* Button(QWidget& parent, const char* name, const QString& text, const QString& keys) {
    auto* button = new QToolButton(&parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(text);
    button->setToolTip(MapTexts::WithKey(text, keys));
    // A click leaves the keyboard focus where it was, so the map keeps its keys and its frame.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(ButtonSide, ButtonSide);
    button->setIconSize(QSize(IconSide, IconSide));
    button->setAutoRaise(false);
    return button;
}

}  // namespace

TZoomButtons::TZoomButtons(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("wZoomButtons"));
    in_ = Button(*this, "btZoomIn", MapTexts::ZoomIn(), QStringLiteral("+"));
    out_ = Button(*this, "btZoomOut", MapTexts::ZoomOut(), QStringLiteral("-"));
    fit_ = Button(*this, "btZoomFit", MapTexts::FitToList(), QStringLiteral("0"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(in_);
    layout->addWidget(out_);
    layout->addWidget(fit_);
    connect(in_, &QToolButton::clicked, this, &TZoomButtons::ZoomIn);
    connect(out_, &QToolButton::clicked, this, &TZoomButtons::ZoomOut);
    connect(fit_, &QToolButton::clicked, this, &TZoomButtons::Fit);
    DrawIcons();
    // Takes the layout's size, 26 wide and 3 * 26 + 2 * 2 = 82 high, which Place needs for its
    // right edge.
    adjustSize();
    Follow(1, 2);
}

void TZoomButtons::Follow(double zoom, double maximum) {
    // At zoom 1 only zooming in is possible; at the maximum, only the other two.
    in_->setEnabled(zoom < maximum);
    out_->setEnabled(zoom > 1);
    fit_->setEnabled(zoom > 1);
}

void TZoomButtons::Place() {
    if (parentWidget()) {
        move(parentWidget()->width() - width() - Margin, Margin);
    }
}

void TZoomButtons::changeEvent(QEvent* event) {
    // The icons are pictures with the text colour painted in, so a new palette reaches them only
    // by drawing them again.
    if (event->type() == QEvent::PaletteChange) {
        DrawIcons();
    }
    QWidget::changeEvent(event);
}

void TZoomButtons::DrawIcons() {
    const QColor color = palette().color(QPalette::ButtonText);
    in_->setIcon(Icon(TIcon::Plus, color));
    out_->setIcon(Icon(TIcon::Minus, color));
    fit_->setIcon(Icon(TIcon::Fit, color));
}
