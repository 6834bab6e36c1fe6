// The names on the map and its legend: where each goes, so that none covers another, a mark,
// the user's cross or a line; a name that finds no room is left out.
#include <QFontMetricsF>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "ui/map/maptexts.h"
#include "ui/map/mapview.h"
#include "ui/map/zoombuttons.h"

namespace {

// Labels keep this far from the view's edge and from their mark.
constexpr double EdgeGap = 2;
constexpr double MarkGap = 3;
// A mountain's name is drawn with this much ground around its text.
constexpr double LabelPadding = 4;
// A country's name is drawn where its land is this much wider and higher than the name.
constexpr double CountryRoomX = 1.15;
constexpr double CountryRoomY = 1.1;
// The legend keeps this far from the view's edge.
constexpr double LegendMargin = 6;

QPointF Pixel(const TPlanePoint& point) {
    return {point.X, point.Y};
}

TPlaneRect PlaneRect(const QRectF& box) {
    return {box.left(), box.top(), box.right(), box.bottom()};
}

QRectF BoxOf(const TPlaneRect& box) {
    return QRectF(QPointF(box.Left, box.Top), QPointF(box.Right, box.Bottom));
}

QFont Scaled(QFont font, double factor, bool bold) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(8, static_cast<int>(std::lround(font.pixelSize() * factor))));
    } else {
        font.setPointSizeF(std::max(6.0, font.pointSizeF() * factor));
    }
    font.setBold(bold);
    return font;
}

}  // namespace

// Made once for the widget's font: a font resolved anew for each label would cost more than
// drawing it.
const QFont& TMapView::LabelFont(TLabelKind kind) const {
    if (fonts_.empty()) {
        QFont tipName = font();
        tipName.setBold(true);
        fonts_ = {font(), font(), Scaled(font(), 0.85, true), Scaled(font(), 0.8, false), tipName};
    }
    return fonts_[static_cast<size_t>(kind)];
}

const QFont& TMapView::ToolTipNameFont() const {
    LabelFont(TLabelKind::Asked);
    return fonts_.back();
}

std::vector<TMapView::TLabel> TMapView::Labels() {
    if (!laidOut_) {
        LayOut();
    }
    std::vector<TLabel> labels = labels_;
    if (exploring_ && selected_ >= 0) {
        if (!selectedPlaced_) {
            PlaceSelectedLabel();
        }
        if (selectedLabel_) {
            labels.push_back(*selectedLabel_);
        }
    }
    return labels;
}

// The quiz's shapes while any is shown; in explore, the classes.
const std::vector<TLegendRow>& TMapView::LegendRows() {
    if (!laidOut_) {
        LayOut();
    }
    return legend_.Rows();
}

void TMapView::UpdateLegend() {
    std::vector<TLegendRow> rows;
    if (exploring_) {
        for (int i = 0; i < classTexts_.size() && i < ClassCount; ++i) {
            rows.push_back({TSprite::Class, i, classTexts_[i]});
        }
    } else if (asked_ || !series_.empty() || pointing_ || mark_) {
        const bool crosses = pointing_ || mark_ ||
                             std::any_of(series_.begin(), series_.end(),
                                         [](const auto& mark) { return mark.Cross.has_value(); });
        rows.push_back({TSprite::Summit, 0, MapTexts::LegendSummit()});
        if (crosses) {
            rows.push_back({TSprite::SmallCross, 0, MapTexts::LegendCross()});
        }
        rows.push_back({TSprite::Right, 0, MapTexts::LegendRight()});
        rows.push_back({TSprite::False, 0, MapTexts::LegendFalse()});
    }
    legend_.SetRows(std::move(rows));
}

// In the corner of the view, of the three the buttons leave, that covers the fewest marks.
QRectF TMapView::LegendBox() const {
    if (legend_.Empty()) {
        return {};
    }
    const QSizeF size = legend_.Size(LabelFont(TLabelKind::Country), height() - 2 * LegendMargin);
    const QRectF corners[] = {
        QRectF(QPointF(LegendMargin, height() - LegendMargin - size.height()), size),
        QRectF(
            QPointF(width() - LegendMargin - size.width(), height() - LegendMargin - size.height()),
            size),
        QRectF(QPointF(LegendMargin, LegendMargin), size),
    };
    std::vector<QPointF> marks;
    for (const TSeriesMark& mark : series_) {
        marks.push_back(Pixel(projection_.Forward(mark.Place)));
    }
    for (const TExploreMark& mark : explore_) {
        marks.push_back(Pixel(projection_.Forward(mark.Place)));
    }
    if (asked_) {
        marks.push_back(Pixel(projection_.Forward(asked_->Summit)));
    }
    if (mark_) {
        marks.push_back(Pixel(projection_.Forward(*mark_)));
    }
    const QRectF* best = &corners[0];
    long fewest = -1;
    for (const QRectF& corner : corners) {
        const QRectF reach = corner.adjusted(-8, -8, 8, 8);
        const long covered = std::count_if(
            marks.begin(), marks.end(), [&reach](const QPointF& at) { return reach.contains(at); });
        if (fewest < 0 || covered < fewest) {
            fewest = covered;
            best = &corner;
        }
    }
    return *best;
}

void TMapView::LayOut() {
    UpdateLegend();
    legendBox_ = LegendBox();
    labels_.clear();
    const TPlaneRect view =
        PlaneRect(QRectF(rect()).adjusted(EdgeGap, EdgeGap, -EdgeGap, -EdgeGap));
    TLabelPlacer placer(view);
    if (!legend_.Empty()) {
        placer.Avoid(PlaneRect(legendBox_));
    }
    placer.Avoid(PlaneRect(QRectF(buttons_->geometry())));
    const auto avoidMark = [&](const TGeoPoint& place, TSprite sprite) {
        const double radius = SpriteRadius(sprite);
        placer.Avoid(TPlaneRect::Around(projection_.Forward(place), radius, radius));
    };
    // The thin lines of a finished series may run under the names; the line of the verdict
    // shown may not.
    for (const TSeriesMark& mark : series_) {
        avoidMark(mark.Place, TSprite::Right);
        if (mark.Cross) {
            avoidMark(*mark.Cross, TSprite::SmallCross);
        }
    }
    for (const TExploreMark& mark : explore_) {
        avoidMark(mark.Place, TSprite::Class);
    }
    if (mark_) {
        avoidMark(*mark_, TSprite::Cross);
    }
    if (asked_) {
        avoidMark(asked_->Summit, TSprite::Summit);
        if (asked_->WithLine && mark_) {
            for (const TPlaneSegment& piece : LineOnMap(projection_, *mark_, asked_->Summit)) {
                placer.Avoid(piece);
            }
        }
    }
    const auto name = [&](const TGeoPoint& place, TSprite sprite, const QString& text,
                          TLabelKind kind) {
        const TPlanePoint at = projection_.Forward(place);
        if (!InView(at)) {
            return;  // a name without its mark in view would point at nothing
        }
        const QFontMetricsF metrics(LabelFont(kind));
        const double w = metrics.horizontalAdvance(text) + 2 * LabelPadding;
        const double h = metrics.height() + 2;
        std::vector<TPlaneRect> places = PlacesBeside(at, SpriteRadius(sprite), w, h, MarkGap);
        if (kind == TLabelKind::Asked) {
            // The asked mountain is named farther away too, before any other.
            const std::vector<TPlaneRect> farther =
                PlacesBeside(at, SpriteRadius(sprite), w, h, MarkGap + 3 * h);
            places.insert(places.end(), farther.begin(), farther.end());
        }
        const auto box = placer.Place(places);
        if (box) {
            labels_.push_back({BoxOf(*box), text, kind});
        }
    };
    if (asked_ && !asked_->Name.isEmpty()) {
        name(asked_->Summit, TSprite::Summit, asked_->Name, TLabelKind::Asked);
    }
    // The newest first; the asked mountain is named already.
    for (auto mark = series_.rbegin(); mark != series_.rend(); ++mark) {
        const bool asked = asked_ && asked_->Summit.Latitude == mark->Place.Latitude &&
                           asked_->Summit.Longitude == mark->Place.Longitude;
        if (!asked && !mark->Name.isEmpty()) {
            name(mark->Place, TSprite::Right, mark->Name, TLabelKind::Series);
        }
    }
    LayOutCountries(placer);
    laidOut_ = true;
    selectedPlaced_ = false;
}

// The largest countries first, each at the middle of its widest stretch of land, where the
// land there is wider and higher than its name at this zoom.
// Where the names go is found once a map is shown, not before its first picture: the names
// follow a moment after the map, which is not kept from the screen by them.
void TMapView::LayOutCountries(TLabelPlacer& placer) {
    if (countryPlaces_.size() != map_.size()) {
        if (!countriesAsked_) {
            countriesAsked_ = true;
            QTimer::singleShot(0, this, [this] {
                FindCountryPlaces();
                Changed();
            });
        }
        return;
    }
    const QFont font = LabelFont(TLabelKind::Country);
    const QFontMetricsF metrics(font);
    if (countryTextWidths_.size() != map_.size()) {
        countryTextWidths_.clear();
        for (const TMapCountry& country : map_) {
            countryTextWidths_.push_back(
                metrics.horizontalAdvance(MapTexts::CountryName(countryNames_, country.Name)));
        }
    }
    const double textHeight = metrics.height();
    for (const size_t c : countryOrder_) {
        if (const auto at = CountryLabelAt(c, countryTextWidths_[c], textHeight)) {
            if (const auto box = placer.Place(
                    {TPlaneRect::Around(*at, countryTextWidths_[c] / 2, textHeight / 2)})) {
                labels_.push_back({BoxOf(*box), MapTexts::CountryName(countryNames_, map_[c].Name),
                                   TLabelKind::Country});
            }
        }
    }
}

// At the country's label place where that is in view with room for the name; for a country
// larger than half the view, whose place may lie outside it, at the middle of the widest
// stretch of its land that shows, along one of three parallels across the view.
std::optional<TPlanePoint> TMapView::CountryLabelAt(size_t c, double textWidth,
                                                    double textHeight) const {
    const TCountryLabelPlace& place = *countryPlaces_[c];
    const TPlanePoint at = projection_.Forward(place.At);
    const double room = std::abs(projection_.Forward({place.At.Latitude, place.East}).X -
                                 projection_.Forward({place.At.Latitude, place.West}).X);
    const double rise = std::abs(projection_.Forward({place.South, place.At.Longitude}).Y -
                                 projection_.Forward({place.North, place.At.Longitude}).Y);
    if (InView(at)) {
        if (textWidth * CountryRoomX <= room && textHeight * CountryRoomY <= rise) {
            return at;
        }
        return std::nullopt;
    }
    const TGeoBounds& bounds = countryBounds_[c];
    const double wide = std::abs(projection_.Forward({place.At.Latitude, bounds.East}).X -
                                 projection_.Forward({place.At.Latitude, bounds.West}).X);
    if (wide < width() / 2.0 || textWidth * CountryRoomX > width()) {
        return std::nullopt;
    }
    const TMapCountry& country = map_[c];
    for (const double share : {0.5, 0.35, 0.65}) {
        const auto middle = projection_.Inverse({width() / 2.0, height() * share});
        if (!middle) {
            continue;
        }
        const double latitude = middle->Latitude;
        double left = 0;
        double right = -1;
        for (const auto& [west, east] : LandAlong(country, latitude, false)) {
            const double x0 = std::max(0.0, projection_.Forward({latitude, west}).X);
            const double x1 = std::min(double(width()), projection_.Forward({latitude, east}).X);
            if (x1 - x0 > right - left) {
                left = x0;
                right = x1;
            }
        }
        if (right - left < textWidth * CountryRoomX) {
            continue;
        }
        const TPlanePoint centre{(left + right) / 2, height() * share};
        const auto inland = projection_.Inverse(centre);
        for (const auto& [south, north] : LandAlong(country, inland->Longitude, true)) {
            const double top = projection_.Forward({north, inland->Longitude}).Y;
            const double bottom = projection_.Forward({south, inland->Longitude}).Y;
            if (south <= latitude && latitude <= north &&
                std::min(centre.Y - top, bottom - centre.Y) * 2 >= textHeight * CountryRoomY) {
                return centre;
            }
        }
    }
    return std::nullopt;
}

void TMapView::FindCountryPlaces() {
    countryPlaces_.clear();
    countryBounds_.clear();
    for (const TMapCountry& country : map_) {
        countryPlaces_.push_back(LabelPlaceOf(country));
        TGeoBounds bounds;
        for (const auto& ring : country.Rings) {
            const TGeoBounds of = BoundsOf(ring);
            bounds = {std::min(bounds.South, of.South), std::max(bounds.North, of.North),
                      std::min(bounds.West, of.West), std::max(bounds.East, of.East)};
        }
        countryBounds_.push_back(bounds);
    }
    countryOrder_.clear();
    for (size_t c = 0; c < map_.size(); ++c) {
        if (countryPlaces_[c]) {
            countryOrder_.push_back(c);
        }
    }
    std::stable_sort(countryOrder_.begin(), countryOrder_.end(), [this](size_t a, size_t b) {
        return countryPlaces_[a]->AreaKm2 > countryPlaces_[b]->AreaKm2;
    });
}

// Beside the selected triangle, clear of the other marks and names, or, where that leaves no
// room, over a country's name (it is drawn above them).
void TMapView::PlaceSelectedLabel() {
    selectedPlaced_ = true;
    selectedLabel_.reset();
    if (selected_ < 0) {
        return;
    }
    if (!laidOut_) {
        LayOut();
    }
    const TExploreMark& selected = explore_[static_cast<size_t>(selected_)];
    const QFontMetricsF metrics(LabelFont(TLabelKind::Selected));
    const double w = metrics.horizontalAdvance(selected.Name) + 2 * LabelPadding;
    const double h = metrics.height() + 2;
    const std::vector<TPlaneRect> places = PlacesBeside(
        projection_.Forward(selected.Place), SpriteRadius(TSprite::Selected), w, h, MarkGap);
    for (const bool overCountries : {false, true}) {
        TLabelPlacer placer(
            PlaneRect(QRectF(rect()).adjusted(EdgeGap, EdgeGap, -EdgeGap, -EdgeGap)));
        if (!legend_.Empty()) {
            placer.Avoid(PlaneRect(legendBox_));
        }
        placer.Avoid(PlaneRect(QRectF(buttons_->geometry())));
        for (size_t i = 0; i < explore_.size(); ++i) {
            if (static_cast<int>(i) != selected_) {
                const double radius = SpriteRadius(TSprite::Class);
                placer.Avoid(
                    TPlaneRect::Around(projection_.Forward(explore_[i].Place), radius, radius));
            }
        }
        for (const TLabel& label : labels_) {
            if (!overCountries || label.Kind != TLabelKind::Country) {
                placer.Avoid(PlaneRect(label.Box));
            }
        }
        if (const auto box = placer.Place(places)) {
            selectedLabel_ = TLabel{BoxOf(*box), selected.Name, TLabelKind::Selected};
            return;
        }
    }
}
