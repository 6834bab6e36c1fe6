#pragma once

#include <exception>
#include <future>
#include <string>

#include "mountaindata/continents.h"
#include "mountaindata/countrycodes.h"
#include "mountaindata/locations.h"
#include "mountaindata/mountains.h"
#include "mountaindata/worldmap.h"

// The data files the quiz window reads at its creation, each with the error its reader ended
// in; what a reader had read before its error stays, as the reader leaves it. The window
// reports the errors in this order once it exists.
struct TWindowData {
    TMountains Mountains;
    std::exception_ptr MountainsError;
    TAllContinentData Continents{};
    TLimits WorldLimits{};
    std::exception_ptr ContinentsError;
    // Only the codes: the names are made in the language in use, known once the translations
    // are installed. None without the file, or when it does not read.
    TCountryCodes CountryCodes;
    std::exception_ptr CountryCodesError;
    TWorldMap World;
    std::exception_ptr WorldError;
    // The same for the map's countries, by their names on the map.
    TCountryCodes MapCountryCodes;
    std::exception_ptr MapCountryCodesError;
    TLocations Summits;
    std::exception_ptr SummitsError;
};

TWindowData ReadWindowData(const std::string& folder);

// Reads the window's data from the folder in a thread of its own, started before QApplication,
// so that the files are read while Qt starts and the window is made. One at a time; it waits
// for its thread when it goes.
class TWindowDataAhead {
public:
    explicit TWindowDataAhead(std::string folder);
    ~TWindowDataAhead();
    TWindowDataAhead(const TWindowDataAhead&) = delete;
    TWindowDataAhead& operator=(const TWindowDataAhead&) = delete;

private:
    friend TWindowData TakeWindowData(const std::string& folder);

    std::string folder_;
    std::future<TWindowData> read_;
};

// The data read ahead from this folder, once, as soon as the thread is done; without such a read
// (a window made without the program's start, another folder) the files are read now.
TWindowData TakeWindowData(const std::string& folder);
