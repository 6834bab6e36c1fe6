#pragma once

#include <string>
#include <vector>

// Reads a text file as lines (UTF-8, kept as bytes). Lines end with LF, CR LF or a lone CR;
// a byte 26 (Ctrl-Z) ends the file. A final line without a line end is a line; a file that ends
// with a line end has no empty line after it. A byte-order mark is kept as it stands.
// A file that cannot be opened throws EInOutError "File not found" naming the path.
std::vector<std::string> ReadTextLines(const std::string& path);

// <folder>/<fileName>; an empty folder stands for the current directory, and a folder that
// already ends in "/" gets no second one.
std::string DataFilePath(const std::string& folder, const std::string& fileName);
