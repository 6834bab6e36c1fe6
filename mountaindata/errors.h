#pragma once

#include <stdexcept>
#include <string>

// A data file that cannot be opened or read. The text is the one users see ("File not found");
// the file name travels beside it so that the report can say which file is meant.
class EInOutError : public std::runtime_error {
public:
    EInOutError(const std::string& message, std::string fileName)
        : std::runtime_error(message), fileName_(std::move(fileName)) {}
    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
};

// A text that is not a whole number, e.g. "\"abc\" is an invalid integer".
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
