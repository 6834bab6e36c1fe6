#pragma once

#include <exception>
#include <string>
#include <vector>

#include "mountaindata/errors.h"

// The data errors as the windows word them: each key as one whole sentence in the language in
// use, its arguments put in; under English exactly EnglishText, which the data checker prints.
std::string WordedError(TErrorKey key, const std::vector<std::string>& arguments);

// The message of an error as the user reads it: a data error worded by its key, any other in
// its own text.
std::string ErrorMessage(const std::exception& error);
