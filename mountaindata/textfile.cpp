#include "mountaindata/textfile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "mountaindata/errors.h"

namespace {

std::string ReadAllBytes(const std::string& path) {
    // A directory opens on some systems and only fails on reading; to the user it is simply
    // not the data file.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        throw EInOutError("File not found", path);
    }
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        if (errno == EACCES) {
            throw EInOutError("Access denied", path);
        }
        if (errno == ENOENT || errno == ENOTDIR || errno == 0) {
            throw EInOutError("File not found", path);
        }
        throw EInOutError("File could not be opened", path);
    }
    std::string bytes;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, got);
    }
    if (std::ferror(file.get())) {
        throw EInOutError("File could not be read", path);
    }
    return bytes;
}

}  // namespace

std::vector<std::string> ReadTextLines(const std::string& path) {
    std::string bytes = ReadAllBytes(path);
    const size_t end = bytes.find('\x1A');
    if (end != std::string::npos) {
        bytes.resize(end);
    }
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(bytes.substr(start, i - start));
            ++i;
            if (c == '\r' && i < bytes.size() && bytes[i] == '\n') {
                ++i;
            }
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size()) {
        lines.push_back(bytes.substr(start));
    }
    return lines;
}

std::string DataFilePath(const std::string& folder, const std::string& fileName) {
    if (folder.empty()) {
        return fileName;
    }
    if (folder.back() == '/') {
        return folder + fileName;
    }
    return folder + "/" + fileName;
}
