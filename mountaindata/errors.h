#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// What a data error says, as a key and its arguments, so that a window (and later a
// translation) can word it for itself; EnglishText words it as the program shows it. The
// arguments are texts as the English message shows them (control bytes escaped, see
// ErrorText in conversion.h), in the order the comments give.
enum class TErrorKey {
    OwnText,  // a message of its own, not one of the readers' (tests, tools): {message}

    // A file that cannot be opened or read.
    FileNotFound,
    AccessDenied,
    FileNotOpened,
    FileNotRead,
    NotARegularFile,
    FileTooLarge,       // {the limit in MiB}
    MissingLimitLines,  // {lines read, lines needed, the list codes without a line, ", "-joined}

    // A line that does not convert.
    InvalidInteger,       // {text}
    InvalidNumber,        // {text}
    LatitudeOutOfRange,   // {text}
    LongitudeOutOfRange,  // {text}
    LocationFields,
    NameGivenTwice,  // {name, the line it was first given on}
    ArcCharacter,    // {character}
    ArcNumberTooLong,
    ArcEndsInNumber,
    ArcWithoutLatitude,
    ArcOutOfRange,
    ArcTooShort,
    ArcRepeatsPlace,
    ArcStepTooLong,
    ArcNotGiven,      // {the arc's number as written}
    ArcUsedTooOften,  // {the arc's number}
    ArcsDoNotJoin,
    RingNotClosed,
    RingTooSmall,
    CountryFields,
    CountryGivenTwice,  // {name}
    UnknownRecord,
    CountryCodeFields,
    InvalidCountryCode,  // {text}
    CodeGivenTwice,      // {code, the line it was first given on}
};

// The message as the program shows it, e.g. "\"abc\" is an invalid integer".
std::string EnglishText(TErrorKey key, const std::vector<std::string>& arguments);

// An error of the data files: its English text (what()), its key and its arguments.
class EDataError : public std::runtime_error {
public:
    EDataError(TErrorKey key, std::vector<std::string> arguments)
        : std::runtime_error(EnglishText(key, arguments)),
          key_(key),
          arguments_(std::move(arguments)) {}
    TErrorKey Key() const { return key_; }
    const std::vector<std::string>& Arguments() const { return arguments_; }

private:
    TErrorKey key_;
    std::vector<std::string> arguments_;
};

// A data file that cannot be opened or read ("File not found"); the file name travels beside
// the message so that the report can say which file is meant.
class EInOutError : public EDataError {
public:
    EInOutError(TErrorKey key, std::string fileName, std::vector<std::string> arguments = {})
        : EDataError(key, std::move(arguments)), fileName_(std::move(fileName)) {}
    EInOutError(const std::string& message, std::string fileName)
        : EInOutError(TErrorKey::OwnText, std::move(fileName), {message}) {}
    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
};

// A text that does not convert, e.g. "\"abc\" is an invalid integer". A reader that meets it in
// a data file rethrows it with the file's path and the line number (from 1), so that the report
// can say where; a number typed by the user has neither (empty name, line 0).
class EConvertError : public EDataError {
public:
    explicit EConvertError(TErrorKey key, std::vector<std::string> arguments = {})
        : EDataError(key, std::move(arguments)) {}
    explicit EConvertError(const std::string& message)
        : EConvertError(TErrorKey::OwnText, {message}) {}
    EConvertError(const std::string& message, std::string fileName, int line)
        : EConvertError(TErrorKey::OwnText, {message}) {
        fileName_ = std::move(fileName);
        line_ = line;
    }
    const std::string& FileName() const { return fileName_; }
    int Line() const { return line_; }
    // The same error at a file's line.
    EConvertError At(std::string fileName, int line) const {
        EConvertError located = *this;
        located.fileName_ = std::move(fileName);
        located.line_ = line;
        return located;
    }

private:
    std::string fileName_;
    int line_ = 0;
};

// Where a reader given one tells each line it cannot convert and reads on, instead of throwing
// at the first, so that the data checker can report every bad line of a file in one run.
using TBadLineSink = std::function<void(const EConvertError&)>;
