// The atlas map's marks: the tooltips, the shapes of right and false, the names placed
// without overlap, the country names, the location verdict's circle and the crosses joined
// at the end of a series.
#include <gtest/gtest.h>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include "i18n/countrynames.h"
#include "mapatlas_fixture.h"
#include "mountaindata/maplabels.h"

namespace {

// Every mark can be identified: its name and facts in a tooltip, over it and nowhere else,
// drawn beside it and gone once the pointer leaves it.
TEST_F(MapAtlasTest, TooltipOverAMarkGivesItsNameAndFacts) {
    map.AddSeriesMark(
        {{42, 2}, true, "Mont Blanc", "4,806 m (15,768 ft) - Country: France, Italy"});
    map.AddSeriesMark(
        {{47, 8}, false, "Piz Bernina", "4,049 m (13,284 ft) - Country: Switzerland"});
    for (const double zoom : {1.0, 8.0}) {
        map.SetView(CentredOn({zoom, 0, 0}, map.Frame().Forward({44.5, 5}), 600, 300));
        const struct {
            TGeoPoint place;
            QPointF off;
            const char* text;
        } cases[] = {
            {{42, 2}, {0, 0}, "Mont Blanc\n4,806 m (15,768 ft) - Country: France, Italy"},
            {{42, 2}, {3, -3}, "Mont Blanc\n4,806 m (15,768 ft) - Country: France, Italy"},
            {{47, 8}, {0, 0}, "Piz Bernina\n4,049 m (13,284 ft) - Country: Switzerland"},
            {{47, 8}, {40, 0}, ""},
        };
        for (const auto& c : cases) {
            const QPoint at = Rounded(PixelOf(map, c.place) + c.off);
            if (!map.rect().contains(at)) {
                continue;
            }
            EXPECT_EQ(map.ToolTipAt(at), c.text) << zoom;
            const QImage before = Picture(map);
            QHelpEvent help(QEvent::ToolTip, at, map.mapToGlobal(at));
            QApplication::sendEvent(&map, &help);
            EXPECT_EQ(map.ShownToolTip(), c.text) << zoom;
            EXPECT_EQ(help.isAccepted(), *c.text != 0) << "no tooltip off the marks";
            if (*c.text) {
                EXPECT_FALSE(Picture(map) == before) << "drawn beside the mark";
                QTest::mouseMove(&map, at + QPoint(30, 0));
                EXPECT_EQ(map.ShownToolTip(), "") << "gone with the pointer";
                EXPECT_TRUE(Picture(map) == before);
            }
        }
    }
    // A click on a mark shows the same outside the location quiz.
    QTest::mouseClick(&map, Qt::LeftButton, {}, Rounded(PixelOf(map, {47, 8})));
    EXPECT_EQ(map.ShownToolTip(), "Piz Bernina\n4,049 m (13,284 ft) - Country: Switzerland");
}

// Of two marks on one place, the tooltip names the later, which is drawn over the other.
TEST_F(MapAtlasTest, TooltipOverMarksOnOnePlaceNamesTheOneOnTop) {
    map.AddSeriesMark({{45, 7}, true, "Grand Combin", "4,314 m"});
    map.AddSeriesMark({{45, 7}, false, "Dent Blanche", "4,357 m"});
    EXPECT_EQ(map.ToolTipAt(Rounded(PixelOf(map, {45, 7}))), "Dent Blanche\n4,357 m");
}

// Right and false differ by shape, not by colour alone: a disc and a diamond.
TEST_F(MapAtlasTest, RightAndFalseMarksDifferByShape) {
    const QImage before = Picture(map);
    map.AddSeriesMark({42, 2}, true);
    map.AddSeriesMark({43, 8}, false);
    const QImage image = Picture(map);
    const auto changed = [&](const TGeoPoint& place, const QPointF& off) {
        const QPoint at = Rounded(PixelOf(map, place) + off);
        return image.pixel(at) != before.pixel(at);
    };
    // The disc reaches the diagonal where the diamond does not; the diamond its tips.
    EXPECT_TRUE(changed({42, 2}, {3, 3}));
    EXPECT_FALSE(changed({43, 8}, {3.5, 3.5}));
    EXPECT_TRUE(changed({43, 8}, {0, 5}));
    EXPECT_FALSE(changed({42, 2}, {0, 6}));
}

struct TBoxes {
    std::vector<QRectF> marks;
    std::vector<TPlaneSegment> lines;
};

// No label over another, over a mark, the user's cross or the line to the summit, none out of
// the view: over random series of marks, seeded, at random zooms.
TEST_F(MapAtlasTest, LabelsNeverOverlapOverRandomSeries) {
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> latitude(39, 51);
    std::uniform_real_distribution<double> longitude(-1, 15);
    std::uniform_int_distribution<int> length(3, 18);
    std::uniform_int_distribution<int> count(1, 30);
    std::uniform_int_distribution<int> zoomStep(0, 4);
    size_t named = 0;
    size_t leftOut = 0;
    for (int series = 0; series < 40; ++series) {
        map.ClearMarks();
        map.ResetView();
        const int marks = count(random);
        TBoxes boxes;
        for (int i = 0; i < marks; ++i) {
            const TGeoPoint place{latitude(random), longitude(random)};
            map.AddSeriesMark(
                {place, i % 2 == 0, QString(length(random), QChar('a' + i % 26)), "facts"});
        }
        // The last one asked in a location question, with the user's cross and the line.
        const TGeoPoint summit = map.SeriesMarks().back().Place;
        map.SetPointing(true);
        QTest::mouseClick(&map, Qt::LeftButton, {},
                          Rounded(PixelOf(map, {latitude(random), longitude(random)})));
        map.SetPointing(false);
        map.ShowAsked(summit, "The asked mountain", true, 150);
        map.SetView(CentredOn({std::pow(2.0, zoomStep(random)), 0, 0}, map.Frame().Forward(summit),
                              600, 300));
        for (const auto& mark : map.SeriesMarks()) {
            boxes.marks.push_back(QRectF(PixelOf(map, mark.Place) - QPointF(5, 5), QSizeF(10, 10)));
        }
        ASSERT_TRUE(map.Mark().has_value());
        boxes.marks.push_back(QRectF(PixelOf(map, *map.Mark()) - QPointF(8, 8), QSizeF(16, 16)));
        boxes.marks.push_back(QRectF(PixelOf(map, summit) - QPointF(8, 8), QSizeF(16, 16)));
        for (const TPlaneSegment& piece : LineOnMap(map.Projection(), *map.Mark(), summit)) {
            boxes.lines.push_back(piece);
        }
        const std::vector<TMapView::TLabel> labels = map.Labels();
        size_t markLabels = 0;
        for (size_t i = 0; i < labels.size(); ++i) {
            const QRectF& box = labels[i].Box;
            EXPECT_TRUE(QRectF(map.rect()).contains(box))
                << series << ": " << labels[i].Text.toStdString();
            for (size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(box.intersects(labels[j].Box))
                    << series << ": " << labels[i].Text.toStdString() << " over "
                    << labels[j].Text.toStdString();
            }
            for (const QRectF& mark : boxes.marks) {
                EXPECT_FALSE(box.intersects(mark))
                    << series << ": " << labels[i].Text.toStdString();
            }
            if (labels[i].Kind != TMapView::TLabelKind::Country) {
                ++markLabels;
                for (const TPlaneSegment& line : boxes.lines) {
                    EXPECT_FALSE(
                        Intersects({box.left(), box.top(), box.right(), box.bottom()}, line))
                        << series << ": " << labels[i].Text.toStdString() << " over the line";
                }
            }
        }
        named += markLabels;
        leftOut += static_cast<size_t>(marks) - markLabels;  // the asked one is named once
    }
    EXPECT_GT(named, 100u) << "names are drawn where there is room";
    EXPECT_GT(leftOut, 10u) << "and left out where there is none";
}

std::vector<std::string> CountryNames(TMapView& map) {
    QCoreApplication::processEvents();  // the names' places are found after the first picture
    std::vector<std::string> names;
    for (const auto& label : map.Labels()) {
        if (label.Kind == TMapView::TLabelKind::Country) {
            names.push_back(label.Text.toStdString());
        }
    }
    return names;
}

// Country names where they fit at the zoom, the larger first where two would overlap, none
// over a mark.
TEST_F(MapAtlasTest, CountryNamesFitTheirLandAndGiveWayToMarks) {
    // Bigland's name stands at its south, where Tinyland, a wedge below it, is widest.
    map.SetWorldMap({{"Tinyland", {{{40, 3}, {40, 7}, {39, 5}}}},
                     {"Bigland", {{{40, 0}, {40, 10}, {50, 10}, {50, 0}}}},
                     {"Dot", {{{45, 12}, {45, 12.3}, {45.3, 12.3}, {45.3, 12}}}}});
    map.FrameArea({{45, 5}});
    EXPECT_EQ(CountryNames(map), std::vector<std::string>{"Bigland"})
        << "Tinyland gives way to the larger, Dot is too small";
    map.SetView(CentredOn({16, 0, 0}, map.Frame().Forward({45.15, 12.15}), 600, 300));
    EXPECT_EQ(CountryNames(map), std::vector<std::string>{"Dot"}) << "closer, Dot has room";
    map.SetView(CentredOn({8, 0, 0}, map.Frame().Forward({48, 3}), 600, 300));
    ASSERT_FALSE(QRectF(map.rect()).contains(PixelOf(map, {40.2, 5})));
    EXPECT_EQ(CountryNames(map), std::vector<std::string>{"Bigland"})
        << "its label place out of view, a large country is named where it shows";
    map.ResetView();
    const auto bigland = map.Labels();
    ASSERT_FALSE(bigland.empty());
    const QPointF under = bigland.front().Box.center();
    map.AddSeriesMark({PlaceAt(map, under), true, "Peak", ""});
    for (const auto& label : map.Labels()) {
        EXPECT_NE(label.Text, "Bigland") << "not over the mark";
    }
}

// The names given are painted by the map file's names, a land without a code keeping its own;
// a longer name is placed by its own length, so it needs a closer view to fit its land.
TEST_F(MapAtlasTest, CountryNamesAreThoseGivenAndPlacedByTheirLength) {
    map.SetWorldMap({{"Bosnia and Herz.", {{{42, 0}, {42, 3}, {44, 3}, {44, 0}}}},
                     {"Somaliland", {{{42, 4}, {42, 7}, {44, 7}, {44, 4}}}}});
    map.FrameArea({{50, -10}, {36, 17}});
    const TCountryCodes codes = {{"BA", "Bosnia and Herz.", 1}, {"SO", "Somalia", 2}};
    const struct {
        const char* language;  // nullptr: no names given
        std::vector<std::string> painted;
    } cases[] = {
        {nullptr, {"Bosnia and Herz.", "Somaliland"}},
        {"en", {"Bosnia and Herz.", "Somaliland"}},
        {"de", {"Bosnien und Herzegowina", "Somaliland"}},
        {"fr", {"Bosnie-Herzégovine", "Somaliland"}},
    };
    // Somaliland's name is the shorter in every language: the first view of the ladder that
    // paints both names is the first with room for the other.
    std::map<std::string, double> zooms;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language ? c.language : "no names given");
        if (c.language) {
            map.SetCountryNames(TCountryNames(codes, c.language));
        }
        std::vector<std::string> painted;
        double zoom = 1;
        for (; zoom <= 32; zoom *= 1.1) {
            map.SetView(CentredOn({zoom, 0, 0}, map.Frame().Forward({43, 3.5}), 600, 300));
            painted = CountryNames(map);
            if (painted.size() == 2) {
                break;
            }
        }
        std::sort(painted.begin(), painted.end());
        EXPECT_EQ(painted, c.painted);
        zooms[c.language ? c.language : ""] = zoom;
    }
    EXPECT_GT(zooms["en"], 1) << "not named at once";
    EXPECT_EQ(zooms["en"], zooms[""]) << "English paints the map file's names";
    EXPECT_GT(zooms["fr"], zooms["en"]) << "the longer French name needs more room";
    EXPECT_GT(zooms["de"], zooms["fr"]) << "the German one more still";
}

// The location verdict: the tolerance circle on the ground round the summit, the summit's
// name clear of the cross and the line, and both shown when the view was elsewhere.
TEST_F(MapAtlasTest, LocationVerdictShowsTheCircleAndBothMarks) {
    const TGeoPoint summit{45, 5};
    map.SetPointing(true);
    QTest::mouseClick(&map, Qt::LeftButton, {}, Rounded(PixelOf(map, {41, 1})));
    ASSERT_TRUE(map.Mark().has_value());
    map.SetView(CentredOn({16, 0, 0}, map.Frame().Forward(*map.Mark()), 600, 300));
    map.SetPointing(false);
    map.AddSeriesMark({summit, false, "Peak", "3,000 m", map.Mark()});
    map.ShowAsked(summit, "Peak", true, 150);
    for (const TGeoPoint& place : {summit, *map.Mark()}) {
        const QPointF at = PixelOf(map, place);
        EXPECT_TRUE(QRectF(20, 20, 560, 260).contains(at))
            << "both in view: " << at.x() << ", " << at.y();
    }
    EXPECT_LE(map.View().Zoom, 16);
    // The circle: its edge 150 km from the summit, drawn where the ground circle falls.
    map.SetView(CentredOn({4, 0, 0}, map.Frame().Forward(summit), 600, 300));
    map.ShowAsked(summit, "Peak", false, 150);
    const QImage image = Picture(map);
    map.ShowAsked(summit, "Peak", false, 0);
    const QImage without = Picture(map);
    int changed = 0;
    for (const TGeoPoint& edge : GroundCircle(summit, 150, 12)) {
        const QPoint at = Rounded(PixelOf(map, edge));
        changed += image.pixel(at) != without.pixel(at);
    }
    EXPECT_GE(changed, 10) << "the circle passes through the places 150 km away";
    const QPoint inside = Rounded(PixelOf(map, Destination(summit, 200, 80)));
    EXPECT_NE(image.pixel(inside), without.pixel(inside)) << "a light tint inside";
    const QPoint outside = Rounded(PixelOf(map, Destination(summit, 200, 220)));
    EXPECT_EQ(image.pixel(outside), without.pixel(outside));
}

// At the end of the series each user's cross is joined to its summit by a thin line.
TEST_F(MapAtlasTest, SeriesEndJoinsTheCrossesToTheirSummits) {
    map.AddSeriesMark({{46, 2}, false, "A", "", TGeoPoint{42, 2}});
    map.AddSeriesMark({{44, 8}, true, "B", "", TGeoPoint{44.3, 8.2}});
    const QPoint between = Rounded(PixelOf(map, {44, 2}));
    const QImage during = Picture(map);
    map.SeriesEnded();
    const QImage ended = Picture(map);
    EXPECT_NE(during.pixel(between), ended.pixel(between)) << "the line, at the end only";
    const QPoint cross = Rounded(PixelOf(map, {42, 2}));
    EXPECT_NE(during.pixel(cross), Picture(map).pixel(cross + QPoint(0, 12)))
        << "the cross stays, small";
    map.ClearMarks();
    const QImage cleared = Picture(map);
    map.AddSeriesMark({{46, 2}, false, "A", "", TGeoPoint{42, 2}});
    EXPECT_EQ(Picture(map).pixel(between), cleared.pixel(between))
        << "a new series starts without the lines";
}

}  // namespace
