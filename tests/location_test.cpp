// The texts of the location quiz: the places in words, the distances and the verdicts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "quiz/location.h"
#include "regional_settings.h"

namespace {

constexpr TGeoPoint Everest{27.9881, 86.9250};
// Kilometres along a meridian on the mean Earth sphere.
constexpr double KmPerDegree = EarthRadiusKm * Radians(1);

// A place due north of Everest, the given distance away.
TGeoPoint NorthOfEverest(double km) {
    return {Everest.Latitude + km / KmPerDegree, Everest.Longitude};
}

TEST(LocationTextTest, PlacesReadWithTwoDecimalsAndTheirHemispheres) {
    const struct {
        TGeoPoint place;
        const char* text;
    } cases[] = {
        {Everest, "27.99\u00B0 N, 86.93\u00B0 E"},
        {{-32.6532, -70.0109}, "32.65\u00B0 S, 70.01\u00B0 W"},  // Aconcagua
        {{63.0692, -151.0070}, "63.07\u00B0 N, 151.01\u00B0 W"},
        {{-3.0674, 37.3556}, "3.07\u00B0 S, 37.36\u00B0 E"},
        // What rounds to zero has no southern or western side.
        {{-0.001, -0.004}, "0.00\u00B0 N, 0.00\u00B0 E"},
        {{90, 180}, "90.00\u00B0 N, 180.00\u00B0 E"},
        {{-90, -180}, "90.00\u00B0 S, 180.00\u00B0 W"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CoordinatesText(c.place), c.text);
    }
}

TEST(LocationTextTest, ToleranceIsWiderOverTheWorld) {
    EXPECT_EQ(LocationToleranceKm("--"), 300);
    for (const char* code : {"AF", "A1", "A2", "AU", "EU", "NA", "SA"}) {
        EXPECT_EQ(LocationToleranceKm(code), 150) << code;
    }
}

TEST(LocationVerdictTest, VerdictsInKilometresAndMiles) {
    const RegionalSettings american("en_US.UTF-8");
    const struct {
        const char* what;
        std::optional<TGeoPoint> mark;
        const char* list;
        const char* unit;
        bool right;
        const char* text;
        const char* correct;  // as the review lists it
    } cases[] = {
        {"near", NorthOfEverest(11.12), "A1", "m", true, "This is correct! (11 km from the summit)",
         "27.99\u00B0 N, 86.93\u00B0 E"},
        {"near, in miles", NorthOfEverest(11.12), "A1", "ft", true,
         "This is correct! (7 mi from the summit)", "27.99\u00B0 N, 86.93\u00B0 E"},
        {"just inside a continent's tolerance", NorthOfEverest(149.9), "A1", "m", true,
         "This is correct! (150 km from the summit)", "27.99\u00B0 N, 86.93\u00B0 E"},
        {"a hair outside it, shown as within it", NorthOfEverest(150.1), "A1", "m", true,
         "This is correct! (150 km from the summit)", "27.99\u00B0 N, 86.93\u00B0 E"},
        {"outside it as shown", NorthOfEverest(150.6), "A1", "m", false,
         "False! Correct answer = 27.99\u00B0 N, 86.93\u00B0 E (151 km from your mark)",
         "27.99\u00B0 N, 86.93\u00B0 E, 151 km away"},
        {"outside a continent's tolerance, inside the world's",
         {{27.5, 85.0}},
         "A1",
         "m",
         false,
         "False! Correct answer = 27.99\u00B0 N, 86.93\u00B0 E (197 km from your mark)",
         "27.99\u00B0 N, 86.93\u00B0 E, 197 km away"},
        {"the same over the world",
         {{27.5, 85.0}},
         "--",
         "m",
         true,
         "This is correct! (197 km from the summit)",
         "27.99\u00B0 N, 86.93\u00B0 E"},
        {"just inside the world's tolerance", NorthOfEverest(299.9), "--", "ft", true,
         "This is correct! (186 mi from the summit)", "27.99\u00B0 N, 86.93\u00B0 E"},
        {"a hair outside it, shown in miles as within it", NorthOfEverest(300.1), "--", "ft", true,
         "This is correct! (186 mi from the summit)", "27.99\u00B0 N, 86.93\u00B0 E"},
        {"outside it in miles as shown", NorthOfEverest(300.9), "--", "ft", false,
         "False! Correct answer = 27.99\u00B0 N, 86.93\u00B0 E (187 mi from your mark)",
         "27.99\u00B0 N, 86.93\u00B0 E, 187 mi away"},
        {"far: grouped",
         {{0, 0}},
         "--",
         "m",
         false,
         "False! Correct answer = 27.99\u00B0 N, 86.93\u00B0 E (9,706 km from your mark)",
         "27.99\u00B0 N, 86.93\u00B0 E, 9,706 km away"},
        {"far: grouped in miles",
         {{0, 0}},
         "--",
         "ft",
         false,
         "False! Correct answer = 27.99\u00B0 N, 86.93\u00B0 E (6,031 mi from your mark)",
         "27.99\u00B0 N, 86.93\u00B0 E, 6,031 mi away"},
        {"no mark", std::nullopt, "EU", "m", false,
         "False! Correct answer = 27.99\u00B0 N, 86.93\u00B0 E (no mark set)",
         "27.99\u00B0 N, 86.93\u00B0 E"},
    };
    for (const auto& c : cases) {
        const TLocationVerdict verdict = JudgeLocation(Everest, c.mark, c.list, c.unit);
        EXPECT_EQ(verdict.Right, c.right) << c.what;
        EXPECT_EQ(verdict.Text, c.text) << c.what;
        EXPECT_EQ(verdict.Correct.Shown, c.correct) << c.what;
        EXPECT_EQ(verdict.Given.Shown, c.mark ? CoordinatesText(*c.mark) : "") << c.what;
        // Under English the store keeps the answers as the review lists them.
        EXPECT_EQ(verdict.Correct.Stored, c.correct) << c.what;
        EXPECT_EQ(verdict.Given.Stored, verdict.Given.Shown) << c.what;
    }
}

// The number a verdict shows, in its unit: "(151 km from your mark)" gives 151.
double ShownNumber(const std::string& text) {
    const size_t open = text.rfind('(');
    return std::stod(text.substr(open + 1));
}

// Whatever the distance, a right verdict shows one within the tolerance and a false verdict
// one over it, in kilometres and in miles (150 km is 93.2 mi, 300 km 186.4 mi); well inside the
// tolerance is right and well outside it false.
TEST(LocationVerdictTest, VerdictNeverContradictsTheDistanceItShows) {
    const struct {
        const char* list;
        const char* unit;
        double tolerance;  // in the unit shown
        double toleranceKm;
    } cases[] = {
        {"EU", "m", 150, 150},
        {"EU", "ft", 150 / 1.609344, 150},
        {"--", "m", 300, 300},
        {"--", "ft", 300 / 1.609344, 300},
    };
    for (const auto& c : cases) {
        for (double km = c.toleranceKm - 3; km <= c.toleranceKm + 3; km += 0.01) {
            const TLocationVerdict verdict =
                JudgeLocation(Everest, NorthOfEverest(km), c.list, c.unit);
            const double shown = ShownNumber(verdict.Text);
            SCOPED_TRACE(std::string(c.list) + ", " + c.unit + ", " + std::to_string(km) +
                         " km: " + verdict.Text);
            if (verdict.Right) {
                EXPECT_LE(shown, c.tolerance);
            } else {
                EXPECT_GT(shown, c.tolerance);
            }
            if (km <= c.toleranceKm - 1) {
                EXPECT_TRUE(verdict.Right);
            } else if (km >= c.toleranceKm + 1) {
                EXPECT_FALSE(verdict.Right);
            }
        }
    }
}

// Distances known without the function under test: a degree of longitude at the equator is
// 111.19 km on the mean sphere (69.09 mi).
TEST(LocationVerdictTest, VerdictsGiveTheGreatCircleDistance) {
    const struct {
        TGeoPoint mark;
        const char* unit;
        const char* text;
    } cases[] = {
        {{0, 1}, "m", "This is correct! (111 km from the summit)"},
        {{0, 1}, "ft", "This is correct! (69 mi from the summit)"},
        {{0, -1}, "m", "This is correct! (111 km from the summit)"},
        {{-1, 0}, "m", "This is correct! (111 km from the summit)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JudgeLocation({0, 0}, c.mark, "EU", c.unit).Text, c.text);
    }
}

TEST(LocationVerdictTest, DistancesAreNotGroupedWhereTheRegionGroupsNothing) {
    const RegionalSettings plain("C");
    EXPECT_EQ(DistanceText(9705.64, "m"), "9706 km");
    EXPECT_EQ(DistanceText(9705.64, "ft"), "6031 mi");
    EXPECT_EQ(DistanceText(0.4, "m"), "0 km");
}

}  // namespace
