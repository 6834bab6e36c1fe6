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
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TUnitPoint& other) const { return X == other.X && Y == other.Y; }
};

// The arcs read so far, their places one after the other in one store (arc i from 0 holds
// Places[Starts[i]] up to Places[Starts[i + 1]]), and how many rings use each. An arc is a
// border between two sides, so no more than two rings can run along it; the limit also keeps a
// small file from making a huge map by naming one arc again and again.
struct TArcs {
    std::vector<TUnitPoint> Places;
    std::vector<size_t> Starts{0};
    std::vector<int> Uses;
    size_t Count() const { return Uses.size(); }
};
constexpr int MaxArcUses = 2;

int32_t FromZigZag(uint32_t z) {
    const auto half = static_cast<int32_t>(z >> 1);
    return (z & 1) ? -half - 1 : half;
}

// A number of more than one group, or a bad one.
int32_t DecodeLongNumber(const char*& at, const char* end) {
    uint32_t z = 0;
    for (int group = 0; group < MaxGroups && at < end; ++group) {
        const int code = static_cast<unsigned char>(*at) - 63;
        if (code < 0 || code > 63) {
            throw EConvertError(TErrorKey::ArcCharacter, {ErrorText(std::string_view(at, 1))});
        }
        ++at;
        z |= static_cast<uint32_t>(code & 31) << (5 * group);
        if (code < 32) {
            return FromZigZag(z);
        }
    }
    throw EConvertError(at < end ? TErrorKey::ArcNumberTooLong : TErrorKey::ArcEndsInNumber);
}

// One number of an arc at `at` (see the file's head comment), at < end; at moves past it. Most
// numbers are one group, one character.
int32_t DecodeNumber(const char*& at, const char* end) {
    const unsigned code = static_cast<unsigned char>(*at) - 63u;
    if (code < 32) {
        ++at;
        return FromZigZag(code);
    }
    return DecodeLongNumber(at, end);
}

// Appends the arc's places to the store; a bad arc ends the whole read, so a half-stored one is
// never used.
void DecodeArc(std::string_view text, TArcs& arcs) {
    const size_t first = arcs.Places.size();
    const char* at = text.data();
    const char* const end = at + text.size();
    int64_t x = 0;
    int64_t y = 0;
    while (at < end) {
        const int32_t dx = DecodeNumber(at, end);
        if (at == end) {
            throw EConvertError(TErrorKey::ArcWithoutLatitude);
        }
        const int32_t dy = DecodeNumber(at, end);
        if (arcs.Places.size() == first) {
            x = dx;
            y = dy;
        } else {
            // A place given twice would end a ring on its first place; a step of half the globe
            // or more would be drawn the short way round while the inside test takes the long one.
            if (dx == 0 && dy == 0) {
                throw EConvertError(TErrorKey::ArcRepeatsPlace);
            }
            if (dx <= -MaxLongitude || dx >= MaxLongitude) {
                throw EConvertError(TErrorKey::ArcStepTooLong);
            }
            x += dx;
            y += dy;
        }
        if (x < -MaxLongitude || x > MaxLongitude || y < -MaxLatitude || y > MaxLatitude) {
            throw EConvertError(TErrorKey::ArcOutOfRange);
        }
        arcs.Places.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
    }
    if (arcs.Places.size() - first < 2) {
        throw EConvertError(TErrorKey::ArcTooShort);
    }
    arcs.Starts.push_back(arcs.Places.size());
    arcs.Uses.push_back(0);
}

// The field up to the next tab (all of it when there is none); text moves past the tab.
std::string_view NextField(std::string_view& text) {
    const size_t tab = text.find('\t');
    const std::string_view field = text.substr(0, tab);
    text = tab == std::string_view::npos ? std::string_view() : text.substr(tab + 1);
    return field;
}

// An arc number as written ("-12"); anything else as StrToInt takes it, or with its error.
int32_t ArcNumber(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 9) {
        return StrToInt(text);
    }
    int32_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return StrToInt(text);
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// One arc of a ring in the ring's direction: its places from first to last, step +1 or -1.
struct TRunning {
    const TUnitPoint* First;
    const TUnitPoint* Last;
    std::ptrdiff_t Step;
};

TRunning ArcInRing(std::string_view number, TArcs& arcs) {
    const int32_t k = ArcNumber(number);
    const int64_t index = k < 0 ? -static_cast<int64_t>(k) : k;
    if (index == 0 || index > static_cast<int64_t>(arcs.Count())) {
        throw EConvertError(TErrorKey::ArcNotGiven, {std::to_string(k)});
    }
    const auto i = static_cast<size_t>(index - 1);
    if (++arcs.Uses[i] > MaxArcUses) {
        throw EConvertError(TErrorKey::ArcUsedTooOften, {std::to_string(index)});
    }
    const TUnitPoint* const begin = arcs.Places.data() + arcs.Starts[i];
    const TUnitPoint* const back = arcs.Places.data() + arcs.Starts[i + 1] - 1;
    return k < 0 ? TRunning{back, begin, -1} : TRunning{begin, back, 1};
}

// Whether the ring holds three places that differ, without sorting them all.
bool HasThreePlaces(const std::vector<TGeoPoint>& ring) {
    const auto same = [](const TGeoPoint& a, const TGeoPoint& b) {
        return a.Latitude == b.Latitude && a.Longitude == b.Longitude;
    };
    const auto second = std::find_if(ring.begin(), ring.end(),
                                     [&](const TGeoPoint& p) { return !same(p, ring.front()); });
    return second != ring.end() && std::any_of(second, ring.end(), [&](const TGeoPoint& p) {
               return !same(p, ring.front()) && !same(p, *second);
           });
}

// A ring field ("3 -5 7"): its arcs run in turn, each starting where the one before ends, the
// last ending where the first starts; that place is given once.
std::vector<TGeoPoint> DecodeRing(std::string_view field, TArcs& arcs,
                                  std::vector<TRunning>& running) {
    running.clear();
    size_t places = 0;
    for (size_t start = 0; start <= field.size();) {
        const size_t blank = std::min(field.find(' ', start), field.size());
        const TRunning arc = ArcInRing(field.substr(start, blank - start), arcs);
        if (!running.empty() && !(*running.back().Last == *arc.First)) {
            throw EConvertError(TErrorKey::ArcsDoNotJoin);
        }
        running.push_back(arc);
        places += static_cast<size_t>((arc.Last - arc.First) * arc.Step);
        start = blank + 1;
    }
    if (!(*running.back().Last == *running.front().First)) {
        throw EConvertError(TErrorKey::RingNotClosed);
    }
    std::vector<TGeoPoint> ring;
    ring.reserve(places);
    for (const TRunning& arc : running) {
        for (const TUnitPoint* p = arc.First; p != arc.Last; p += arc.Step) {
            ring.push_back({p->Y / UnitsPerDegree, p->X / UnitsPerDegree});
        }
    }
    if (!HasThreePlaces(ring)) {
        throw EConvertError(TErrorKey::RingTooSmall);
    }
    return ring;
}

// A hole's field starts with this mark.
constexpr std::string_view HoleMark = "h ";

TMapCountry DecodeCountry(std::string_view fields, TArcs& arcs, std::vector<TRunning>& running) {
    TMapCountry country;
    country.Name.assign(TrimValidUtf8(NextField(fields)));
    if (country.Name.empty() || fields.empty()) {
        throw EConvertError(TErrorKey::CountryFields);
    }
    // Every field after the name is a ring, an empty one too (a stray tab).
    for (size_t start = 0;;) {
        const size_t tab = fields.find('\t', start);
        std::string_view field = fields.substr(start, tab - start);
        const bool hole = field.substr(0, HoleMark.size()) == HoleMark;
        if (hole) {
            field.remove_prefix(HoleMark.size());
        }
        country.Rings.push_back(DecodeRing(field, arcs, running));
        country.Holes.push_back(hole);
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    return country;
}

// The map as it is read: the arcs so far, the countries and their names.
struct TReading {
    TWorldMap& Map;
    TArcs Arcs;
    std::set<std::string, std::less<>> Names;
    std::vector<TRunning> Running;  // scratch of DecodeRing, kept between rings

    void Read(std::string_view line, int number) {
        const std::string_view kind = NextField(line);
        if (kind == "A") {
            DecodeArc(line, Arcs);
        } else if (kind == "C") {
            TMapCountry country = DecodeCountry(line, Arcs, Running);
            if (!Names.insert(country.Name).second) {
                throw EConvertError(TErrorKey::CountryGivenTwice, {ErrorText(country.Name)});
            }
            country.Line = number;
            Map.push_back(std::move(country));
        } else {
            throw EConvertError(TErrorKey::UnknownRecord);
        }
    }
};

}  // namespace

void ReadWorldMap(TWorldMap& map, const std::string& folder, const std::string& fileName) {
    map.clear();
    TReading reading{map, {}, {}, {}};
    ReadRecordLines(DataFilePath(folder, fileName),
                    [&reading](std::string_view line, int number) { reading.Read(line, number); });
}
