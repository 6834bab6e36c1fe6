#include "mountaindata/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "mountaindata/errors.h"

namespace {

constexpr size_t ChunkSize = 65536;

[[noreturn]] void ThrowTooLarge(const std::string& path) {
    throw EInOutError(TErrorKey::FileTooLarge, path, {std::to_string(MaxDataFileSize >> 20)});
}

// Checked before opening, so that a FIFO cannot block the open and a device such as
// /dev/zero is never read.
std::uintmax_t CheckedSize(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::directory) {
        // A directory is to the user simply not the data file.
        throw EInOutError(TErrorKey::FileNotFound, path);
    }
    if (ec) {
        if (ec == std::errc::permission_denied) {
            throw EInOutError(TErrorKey::AccessDenied, path);
        }
        if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
            throw EInOutError(TErrorKey::FileNotFound, path);
        }
        throw EInOutError(TErrorKey::FileNotOpened, path);
    }
    if (status.type() != fs::file_type::regular) {
        throw EInOutError(TErrorKey::NotARegularFile, path);
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        throw EInOutError(TErrorKey::FileNotOpened, path);
    }
    if (size > MaxDataFileSize) {
        ThrowTooLarge(path);
    }
    return size;
}

std::FILE* Open(const std::string& path) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (errno == EACCES) {
            throw EInOutError(TErrorKey::AccessDenied, path);
        }
        if (errno == ENOENT || errno == ENOTDIR || errno == 0) {
            throw EInOutError(TErrorKey::FileNotFound, path);
        }
        throw EInOutError(TErrorKey::FileNotOpened, path);
    }
    return file;
}

}  // namespace

size_t TLineReader::TByteSearch::Find(const char* data, size_t from, size_t to) {
    if (at < from) {
        at = searchedTo = from;
    }
    if (at == searchedTo && searchedTo < to) {
        const void* found = std::memchr(data + searchedTo, byte, to - searchedTo);
        at = found ? static_cast<size_t>(static_cast<const char*>(found) - data) : to;
        searchedTo = found ? at : to;
        if (found) {
            ++searchedTo;  // at < searchedTo marks a hit
        }
    }
    return at < to ? at : to;
}

void TLineReader::TByteSearch::Shift(size_t by) {
    if (at < by) {
        at = searchedTo = 0;
    } else {
        at -= by;
        searchedTo -= by;
    }
}

TLineReader::TLineReader(std::string path)
    : path_(std::move(path)), file_(nullptr, &std::fclose), fileSize_(CheckedSize(path_)) {
    file_.reset(Open(path_));
    buffer_.resize(ChunkSize);
}

// Keeps the unfinished line at the front of the buffer and reads behind it; a line longer than
// the buffer doubles it. False when nothing more could be read.
bool TLineReader::Fill() {
    if (atEnd_) {
        return false;
    }
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        for (TByteSearch* search : {&lineFeed_, &carriageReturn_, &endOfFile_}) {
            search->Shift(begin_);
        }
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size()) {
        buffer_.resize(buffer_.size() * 2);
    }
    const size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_.get());
    if (got == 0) {
        if (std::ferror(file_.get())) {
            throw EInOutError(TErrorKey::FileNotRead, path_);
        }
        atEnd_ = true;
        return false;
    }
    bytesRead_ += got;
    if (bytesRead_ > MaxDataFileSize) {
        ThrowTooLarge(path_);
    }
    end_ += got;
    return true;
}

bool TLineReader::Next(std::string_view& line) {
    if (skipLineFeed_) {
        if (begin_ == end_) {
            Fill();
        }
        if (begin_ < end_ && buffer_[begin_] == '\n') {
            ++begin_;
        }
        skipLineFeed_ = false;
    }
    size_t scan = begin_;
    for (;;) {
        const char* data = buffer_.data();
        const size_t p =
            std::min({lineFeed_.Find(data, scan, end_), carriageReturn_.Find(data, scan, end_),
                      endOfFile_.Find(data, scan, end_)});
        if (p < end_) {
            const char c = data[p];
            line = std::string_view(data + begin_, p - begin_);
            if (c == '\x1A') {
                // Nothing after Ctrl-Z counts, not even for the line it interrupts.
                atEnd_ = true;
                begin_ = end_ = 0;
                if (line.empty()) {
                    return false;
                }
                ++lineNumber_;
                return true;
            }
            begin_ = p + 1;
            if (c == '\r') {
                if (begin_ < end_) {
                    begin_ += data[begin_] == '\n';
                } else {
                    skipLineFeed_ = true;
                }
            }
            ++lineNumber_;
            return true;
        }
        scan = end_ - begin_;  // what is scanned stays scanned after Fill moves it to the front
        if (!Fill()) {
            if (begin_ == end_) {
                return false;
            }
            line = std::string_view(buffer_.data() + begin_, end_ - begin_);
            begin_ = end_;
            ++lineNumber_;
            return true;
        }
        scan += begin_;
    }
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    TLineReader reader(path);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.Next(line)) {
        lines.emplace_back(line);
    }
    return lines;
}

void TellBadLine(const EConvertError& error, const TLineReader& reader,
                 const TBadLineSink& badLines) {
    const EConvertError located = error.At(reader.Path(), reader.LineNumber());
    if (!badLines) {
        throw located;
    }
    badLines(located);
}
