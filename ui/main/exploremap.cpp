#include "ui/main/exploremap.h"

#include <QEvent>
#include <QMouseEvent>
#include <utility>

#include "ui/toolkit/eventwatch.h"

TExploreMap::TExploreMap(TMapView& map) : map_(map) {
    clicks_ = std::make_unique<TEventWatch>(nullptr, [this](QObject&, QEvent& event) {
        if (!exploring_ || event.type() != QEvent::MouseButtonPress) {
            return false;
        }
        const auto& click = static_cast<QMouseEvent&>(event);
        const int near = click.button() == Qt::LeftButton ? MarkNear(click.position()) : -1;
        if (near >= 0) {
            SelectAndCentre(near);
            emit SelectionChanged(near);
        }
        return false;
    });
    clicks_->Watch(map);
}

TExploreMap::~TExploreMap() = default;

void TExploreMap::ShowExplore(std::vector<TMark> marks, const QStringList&) {
    if (!exploring_) {
        asked_ = map_.Asked();
    }
    exploring_ = true;
    marks_ = std::move(marks);
    selected_ = -1;
}

void TExploreMap::HideExplore() {
    if (!exploring_) {
        return;
    }
    exploring_ = false;
    marks_.clear();
    selected_ = -1;
    if (asked_) {
        map_.ShowAsked(asked_->Summit, asked_->Name, asked_->WithLine);
    } else {
        map_.HideAsked();
    }
    asked_.reset();
}

void TExploreMap::SelectAndCentre(int index) {
    if (!exploring_ || index < -1 || index >= static_cast<int>(marks_.size())) {
        return;
    }
    selected_ = index;
    if (index >= 0) {
        map_.ShowAsked(marks_[index].Place, marks_[index].Name, false);
    }
}

int TExploreMap::MarkNear(const QPointF& pixel) const {
    constexpr double Near = 12;
    int nearest = -1;
    double best = Near * Near;
    for (size_t i = 0; i < marks_.size(); ++i) {
        const TPlanePoint at = map_.Projection().Forward(marks_[i].Place);
        const double dx = at.X - pixel.x();
        const double dy = at.Y - pixel.y();
        if (dx * dx + dy * dy <= best) {
            best = dx * dx + dy * dy;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}
