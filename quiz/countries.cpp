/*
 * Puts country names on the quiz's check boxes and turns the boxes into patterns of "1" and "0".
 * FillCountries first counts how many different names can be had, using the pool, and then draws
 * that many from the lists themselves. Each filled box carries two names: the caption the user
 * reads and, in a property, the name as the data write it. Judging goes through BoxCountry, which
 * prefers the property, so a translated caption does not affect the answer. The patterns are tied
 * to the boxes by position, so they hold only until the boxes are filled again.
 */
#include "quiz/countries.h"

#include <QCheckBox>
#include <QCollator>
#include <QLocale>
#include <QVariant>
#include <algorithm>

#include "i18n/translations.h"
#include "mountaindata/utf8text.h"
#include "quiz/mountainlists.h"
#include "quiz/random.h"
#include "ui/toolkit/checkbox.h"
#include "ui/toolkit/qtext.h"

namespace {

using TNames = std::vector<std::string>;

// Points into the continent data, or to an empty list, and owns nothing; the continent data must
// outlive it.
struct TSources {
    const TNames* continent;
    const TNames* further;  // nullptr: none
};

TSources ListSources(const std::string& continentCode, const TAllContinentData& aContinents) {
    // Static, so that the pointer stays valid after the return and an unknown code gives the same
    // pool key each time.
    static const TNames none;
    const int row = ContinentIndex(continentCode);
    const TNames* continent = row < 0 ? &none : &aContinents[row].Countries;
    const TMountainListInfo* list = MountainList(continentCode);
    const int further = list ? ContinentIndex(list->NeighbourPool) : -1;
    return {continent, further < 0 ? nullptr : &aContinents[further].Countries};
}

void AddNames(const TNames& names, std::set<std::string>& pool) {
    for (const std::string& name : names) {
        std::string trimmed = Utf8Trim(name);
        if (!trimmed.empty()) {
            pool.insert(std::move(trimmed));
        }
    }
}

// How many different names the mountain's own countries and the pool of its list hold, counted
// no further than the number of boxes.
size_t NamesToShow(const TNames& own, const std::set<std::string>& pool, size_t boxes) {
    // The pool alone fills the boxes, so the mountain's own names need not be looked at.
    if (pool.size() >= boxes) {
        return boxes;
    }
    std::set<std::string> more;
    for (const std::string& name : own) {
        std::string trimmed = Utf8Trim(name);
        // Names already in the pool are not counted twice: with 3 in the pool and 2 own names, one
        // of them shared, 4 can be shown.
        if (!trimmed.empty() && !pool.count(trimmed)) {
            more.insert(std::move(trimmed));
        }
    }
    return std::min(pool.size() + more.size(), boxes);
}

// The data's name of the country a box shows, beside its caption in the language in use.
const char* const CountryProperty = "altiquestCountry";

std::string Caption(const QCheckBox* box) {
    return Utf8Trim(StdStr(box->text()));
}

// Names as written keep the byte order the boxes always had (as UTF-8 sorts); names in another
// language are sorted as that language sorts them.
void SortShown(std::vector<std::pair<std::string, std::string>>& shownAndWritten, bool asWritten) {
    if (asWritten) {
        std::sort(shownAndWritten.begin(), shownAndWritten.end());
        return;
    }
    QCollator collator{QLocale(LanguageInUse())};
    std::sort(shownAndWritten.begin(), shownAndWritten.end(),
              [&collator](const auto& a, const auto& b) {
                  const int order = collator.compare(QStr(a.first), QStr(b.first));
                  // Names the collator holds equal fall back to the byte order of the pairs, so
                  // their order does not depend on the order of drawing.
                  return order != 0 ? order < 0 : a < b;
              });
}

// Draw outcomes map to sources: 3 own : 3 continent : 2 further for a list with a neighbour
// pool (Australia, North America), 1 own : 1 continent for the other lists. A candidate already
// shown is drawn again, source included.
void DrawCaptions(const TNames& own, const TSources& lists, size_t shown,
                  const TCountryBoxes& cbCountries, const TCountryNames& countryNames) {
    static const int withFurther[] = {0, 0, 0, 1, 1, 1, 2, 2};
    static const int plain[] = {0, 1};
    const TNames* sources[] = {&own, lists.continent, lists.further};
    const int* outcomes = lists.further ? withFurther : plain;
    const int outcomeCount = lists.further ? 8 : 2;

    std::vector<std::string> names;
    // Ends only because the caller limits shown to the different names that the sources hold
    // together. A name listed twice in a source is drawn more often, but shown once.
    while (names.size() < shown) {
        const TNames& source = *sources[outcomes[Random(outcomeCount)]];
        // An empty source has no valid index to draw; the next round picks a source anew.
        if (source.empty()) {
            continue;
        }
        std::string candidate = Utf8Trim(source[Random(static_cast<int>(source.size()))]);
        if (!candidate.empty() && std::find(names.begin(), names.end(), candidate) == names.end()) {
            names.push_back(std::move(candidate));
        }
    }
    std::vector<std::pair<std::string, std::string>> boxes;  // shown, written
    for (const std::string& name : names) {
        boxes.emplace_back(countryNames.Shown(name), name);
    }
    SortShown(boxes, countryNames.AsWritten());
    // Padding comes after sorting, because empty pairs would sort to the front. With 3 names,
    // boxes 4 and 5 are the ones left blank.
    boxes.resize(cbCountries.size());
    for (size_t n = 0; n < cbCountries.size(); ++n) {
        const auto& [caption, name] = boxes[n];
        SetCaption(*cbCountries[n], caption.empty() ? QString() : QStr(" " + caption));
        // Set for a blank box too: the empty name replaces that of the previous question.
        cbCountries[n]->setProperty(CountryProperty, QStr(name));
    }
}

}  // namespace

std::string CountriesShown(const std::vector<std::string>& countries, const TCountryNames& names) {
    std::string shown;
    for (const std::string& country : countries) {
        const std::string name = Utf8Trim(country);
        if (!name.empty()) {
            // The separator depends on the text so far, not on the index, so a blank entry at the
            // start or in the middle leaves no stray comma.
            shown += (shown.empty() ? "" : ", ") + names.Shown(name);
        }
    }
    return shown;
}

const std::set<std::string>& TCountryPools::Of(const std::string& continentCode,
                                               const TAllContinentData& aContinents) {
    const TSources lists = ListSources(continentCode, aContinents);
    // The key is the addresses of the lists, not their contents, so names changed in place go
    // unnoticed until Clear. The returned reference survives later insertions, as map nodes do not
    // move, but not Clear.
    const auto [entry, added] = pools_.try_emplace(TKey{lists.continent, lists.further});
    if (added) {
        AddNames(*lists.continent, entry->second);
        if (lists.further) {
            AddNames(*lists.further, entry->second);
        }
    }
    return entry->second;
}

void FillCountries(const std::string& continentCode, const std::vector<std::string>& countries,
                   const TAllContinentData& aContinents, const TCountryBoxes& cbCountries) {
    // This pool lives for one call, so the names are gathered afresh each time.
    TCountryPools pools;
    FillCountries(continentCode, countries, aContinents, cbCountries, pools);
}

void FillCountries(const std::string& continentCode, const std::vector<std::string>& countries,
                   const TAllContinentData& aContinents, const TCountryBoxes& cbCountries,
                   TCountryPools& pools) {
    FillCountries(continentCode, countries, aContinents, cbCountries, pools, TCountryNames());
}

void FillCountries(const std::string& continentCode, const std::vector<std::string>& countries,
                   const TAllContinentData& aContinents, const TCountryBoxes& cbCountries,
                   TCountryPools& pools, const TCountryNames& names) {
    // Without enough different names the redraws would never end; an empty name would show a
    // box without a country, so it is no candidate.
    const size_t shown =
        NamesToShow(countries, pools.Of(continentCode, aContinents), cbCountries.size());
    // Draws from the same sources that were counted; counting others could ask for more names than
    // the draw can find, and it would not end.
    DrawCaptions(countries, ListSources(continentCode, aContinents), shown, cbCountries, names);
}

std::string BoxCountry(const QCheckBox& box) {
    const QVariant name = box.property(CountryProperty);
    // A property holding an empty name is still valid, so a blank box gives "" here; only a box
    // without the property falls back to its caption.
    return name.isValid() ? StdStr(name.toString()) : Caption(&box);
}

void ShowPlaceholder(QCheckBox& box, const QString& caption) {
    SetCaption(box, caption);
    // An invalid value removes the dynamic property. Otherwise BoxCountry would go on naming the
    // country the box showed before.
    box.setProperty(CountryProperty, QVariant());
}

std::string CountriesAnswer(const TCountryBoxes& cbCountries,
                            const std::vector<std::string>& countries) {
    std::string pattern;
    for (const QCheckBox* box : cbCountries) {
        // A box left empty shows no country, so it is never a right one.
        const std::string name = BoxCountry(*box);
        // The mountain's names are trimmed for the comparison because the stored name was trimmed
        // when drawn.
        const bool right =
            !name.empty() && std::any_of(countries.begin(), countries.end(),
                                         [&](const auto& c) { return Utf8Trim(c) == name; });
        pattern += right ? '1' : '0';
    }
    return pattern;
}

std::string CountriesUserAnswer(const TCountryBoxes& cbCountries) {
    std::string pattern;
    for (const QCheckBox* box : cbCountries) {
        // Only the check mark counts, so a checked blank box gives "1" here while CountriesAnswer
        // gives it "0".
        pattern += box->isChecked() ? '1' : '0';
    }
    return pattern;
}

std::vector<std::string> PatternCaptions(const TCountryBoxes& cbCountries,
                                         const std::string& pattern) {
    std::vector<std::string> captions;
    // The shorter of boxes and pattern sets the end, so an empty or short pattern is read without
    // running past it.
    for (size_t n = 0; n < cbCountries.size() && n < pattern.size(); ++n) {
        if (pattern[n] == '1') {
            // The text is taken untrimmed, with the leading space that DrawCaptions puts before a
            // name.
            captions.push_back(StdStr(cbCountries[n]->text()));
        }
    }
    return captions;
}

std::vector<std::string> PatternCountries(const TCountryBoxes& cbCountries,
                                          const std::string& pattern) {
    std::vector<std::string> names;
    for (size_t n = 0; n < cbCountries.size() && n < pattern.size(); ++n) {
        if (pattern[n] == '1') {
            // Unlike the caption, this name is the same in every language; a blank box marked "1"
            // adds an empty string.
            names.push_back(BoxCountry(*cbCountries[n]));
        }
    }
    return names;
}
