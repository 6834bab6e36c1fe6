/*
 * Gathers the window's data with ReadWindowData, run either early in a thread or on the spot. A
 * reader's failure is kept beside its data, so the later files are still read. The pointer ahead
 * leads TakeWindowData to the early read.
 */
#include "ui/main/windowdata.h"

#include <utility>

namespace {

TWindowDataAhead* ahead = nullptr;

template <typename TRead>
std::exception_ptr ErrorOf(const TRead& read) {
    try {
        read();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace

TWindowData ReadWindowData(const std::string& folder) {
    TWindowData data;
    data.MountainsError = ErrorOf([&] { ReadMountains(data.Mountains, folder); });
    data.ContinentsError =
        ErrorOf([&] { ReadContinentData(data.Continents, data.WorldLimits, folder); });
    // Moved out of the local only on success, so a read that throws leaves CountryCodes empty, not
    // half filled.
    data.CountryCodesError = ErrorOf([&] {
        TCountryCodes codes;
        ReadCountryCodesIfAny(codes, folder);
        data.CountryCodes = std::move(codes);
    });
    data.WorldError = ErrorOf([&] { ReadWorldMap(data.World, folder); });
    data.MapCountryCodesError = ErrorOf([&] {
        TCountryCodes codes;
        ReadCountryCodesIfAny(codes, folder, nullptr, MapCountryCodesFile);
        data.MapCountryCodes = std::move(codes);
    });
    data.SummitsError = ErrorOf([&] { ReadLocations(data.Summits, folder); });
    return data;
}

// folder_ is declared before read_, so it is set when the thread's copy is taken.
TWindowDataAhead::TWindowDataAhead(std::string folder)
    : folder_(std::move(folder)), read_(std::async(std::launch::async, ReadWindowData, folder_)) {
    ahead = this;
}

TWindowDataAhead::~TWindowDataAhead() {
    if (ahead == this) {
        ahead = nullptr;
    }
    if (read_.valid()) {
        read_.wait();
    }
}

TWindowData TakeWindowData(const std::string& folder) {
    // get() empties the future, so a second call for the same folder fails valid() and reads anew.
    if (ahead != nullptr && ahead->read_.valid() && ahead->folder_ == folder) {
        return ahead->read_.get();
    }
    return ReadWindowData(folder);
}
