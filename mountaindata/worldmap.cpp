#include "mountaindata/worldmap.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string_view>

#include "mountaindata/conversion.h"
#include "mountaindata/datafiles.h"
#include "mountaindata/errors.h"
#include "mountaindata/recordlines.h"
#include "mountaindata/textfile.h"
#include "mountaindata/utf8text.h"

namespace {

// The file's places are whole hundredths of a degree.
constexpr double UnitsPerDegree = 100.0;
constexpr int64_t MaxLongitude = 18000;
constexpr int64_t MaxLatitude = 9000;
// Six groups of five bits hold every value a place can differ by; more is a broken number,
// stopped before it could overflow.
constexpr int MaxGroups = 6;

struct TUnitPoint {
    int64_t X = 0;
    int64_t Y = 0;
    bool operator==(const TUnitPoint& other) const { return X == other.X && Y == other.Y; }
};

using TArc = std::vector<TUnitPoint>;

// The arcs read so far, and how many rings use each. An arc is a border between two sides, so
// no more than two rings can run along it; the limit also keeps a small file from making a
// huge map by naming one arc again and again.
struct TArcs {
    std::vector<TArc> Places;
    std::vector<int> Uses;
};
constexpr int MaxArcUses = 2;

// One number of an arc at text[at] (see the file's head comment); at moves past it.
int64_t DecodeNumber(std::string_view text, size_t& at) {
    int64_t z = 0;
    for (int group = 0; group < MaxGroups && at < text.size(); ++group) {
        const int code = static_cast<unsigned char>(text[at]) - 63;
        if (code < 0 || code > 63) {
            throw EConvertError(TErrorKey::ArcCharacter, {ErrorText(text.substr(at, 1))});
        }
        ++at;
        z |= static_cast<int64_t>(code & 31) << (5 * group);
        if (code < 32) {
            return (z & 1) ? -(z >> 1) - 1 : z >> 1;
        }
    }
    throw EConvertError(at < text.size() ? TErrorKey::ArcNumberTooLong
                                         : TErrorKey::ArcEndsInNumber);
}

TArc DecodeArc(std::string_view text) {
    TArc arc;
    TUnitPoint point;
    for (size_t at = 0; at < text.size();) {
        const int64_t x = DecodeNumber(text, at);
        if (at == text.size()) {
            throw EConvertError(TErrorKey::ArcWithoutLatitude);
        }
        const int64_t y = DecodeNumber(text, at);
        if (!arc.empty()) {
            // A place given twice would end a ring on its first place; a step of half the globe
            // or more would be drawn the short way round while the inside test takes the long one.
            if (x == 0 && y == 0) {
                throw EConvertError(TErrorKey::ArcRepeatsPlace);
            }
            if (x <= -MaxLongitude || x >= MaxLongitude) {
                throw EConvertError(TErrorKey::ArcStepTooLong);
            }
        }
        point.X = arc.empty() ? x : point.X + x;
        point.Y = arc.empty() ? y : point.Y + y;
        if (point.X < -MaxLongitude || point.X > MaxLongitude || point.Y < -MaxLatitude ||
            point.Y > MaxLatitude) {
            throw EConvertError(TErrorKey::ArcOutOfRange);
        }
        arc.push_back(point);
    }
    if (arc.size() < 2) {
        throw EConvertError(TErrorKey::ArcTooShort);
    }
    return arc;
}

// The field up to the next tab (all of it when there is none); text moves past the tab.
std::string_view NextField(std::string_view& text) {
    const size_t tab = text.find('\t');
    const std::string_view field = text.substr(0, tab);
    text = tab == std::string_view::npos ? std::string_view() : text.substr(tab + 1);
    return field;
}

// Appends arc number k of a ring field ("3 -5 7") to the ring, in the ring's direction; an arc
// after the first must start where the ring ends so far, and that place is not repeated.
void AppendArc(std::string_view number, TArcs& arcs, TArc& ring) {
    const int32_t k = StrToInt(number);
    const int64_t index = k < 0 ? -static_cast<int64_t>(k) : k;
    if (index == 0 || index > static_cast<int64_t>(arcs.Places.size())) {
        throw EConvertError(TErrorKey::ArcNotGiven, {std::to_string(k)});
    }
    const auto i = static_cast<size_t>(index - 1);
    if (++arcs.Uses[i] > MaxArcUses) {
        throw EConvertError(TErrorKey::ArcUsedTooOften, {std::to_string(index)});
    }
    const TArc& arc = arcs.Places[i];
    const auto append = [&ring](auto first, auto last) {
        if (!ring.empty()) {
            if (!(ring.back() == *first)) {
                throw EConvertError(TErrorKey::ArcsDoNotJoin);
            }
            ++first;
        }
        ring.insert(ring.end(), first, last);
    };
    if (k < 0) {
        append(arc.rbegin(), arc.rend());
    } else {
        append(arc.begin(), arc.end());
    }
}

// Whether the ring holds three places that differ, without sorting them all.
bool HasThreePlaces(const TArc& ring) {
    const auto second = std::find_if(ring.begin(), ring.end(),
                                     [&](const TUnitPoint& p) { return !(p == ring.front()); });
    return second != ring.end() && std::any_of(second, ring.end(), [&](const TUnitPoint& p) {
               return !(p == ring.front()) && !(p == *second);
           });
}

std::vector<TGeoPoint> DecodeRing(std::string_view field, TArcs& arcs) {
    TArc ring;
    size_t start = 0;
    while (start <= field.size()) {
        const size_t blank = std::min(field.find(' ', start), field.size());
        AppendArc(field.substr(start, blank - start), arcs, ring);
        start = blank + 1;
    }
    if (!(ring.front() == ring.back())) {
        throw EConvertError(TErrorKey::RingNotClosed);
    }
    ring.pop_back();
    if (!HasThreePlaces(ring)) {
        throw EConvertError(TErrorKey::RingTooSmall);
    }
    std::vector<TGeoPoint> points;
    points.reserve(ring.size());
    for (const auto& p : ring) {
        points.push_back(
            {static_cast<double>(p.Y) / UnitsPerDegree, static_cast<double>(p.X) / UnitsPerDegree});
    }
    return points;
}

TMapCountry DecodeCountry(std::string_view fields, TArcs& arcs) {
    TMapCountry country;
    country.Name.assign(TrimValidUtf8(NextField(fields)));
    if (country.Name.empty() || fields.empty()) {
        throw EConvertError(TErrorKey::CountryFields);
    }
    // Every field after the name is a ring, an empty one too (a stray tab).
    for (size_t start = 0;;) {
        const size_t tab = fields.find('\t', start);
        country.Rings.push_back(DecodeRing(fields.substr(start, tab - start), arcs));
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    return country;
}

// One line of the file into the arcs read so far or the map.
void ReadRecord(std::string_view line, TArcs& arcs, TWorldMap& map,
                std::set<std::string, std::less<>>& names) {
    const std::string_view kind = NextField(line);
    if (kind == "A") {
        arcs.Places.push_back(DecodeArc(line));
        arcs.Uses.push_back(0);
    } else if (kind == "C") {
        TMapCountry country = DecodeCountry(line, arcs);
        if (!names.insert(country.Name).second) {
            throw EConvertError(TErrorKey::CountryGivenTwice, {ErrorText(country.Name)});
        }
        map.push_back(std::move(country));
    } else {
        throw EConvertError(TErrorKey::UnknownRecord);
    }
}

}  // namespace

void ReadWorldMap(TWorldMap& map, const std::string& folder) {
    map.clear();
    TArcs arcs;
    std::set<std::string, std::less<>> names;
    ReadRecordLines(DataFilePath(folder, WorldMapFile),
                    [&](std::string_view line, int) { ReadRecord(line, arcs, map, names); });
}
