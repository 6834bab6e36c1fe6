/*
 * Gives a test a scratch folder on disk and lets it switch the process's current folder, both
 * undone by destructors. Where both objects are used, the scratch folder is declared first:
 * destructors run in reverse, so the old current folder is back before the scratch one is removed.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

// A folder of its own for one test, removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<unsigned> counter{0};
        std::random_device device;
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
            const std::string name = "altiquest_test_" + std::to_string(device()) + "_" +
                                     std::to_string(stamp) + "_" + std::to_string(counter++);
            path_ = base / name;
            // False means the folder already exists, so a name clash leads to another attempt;
            // other errors throw at once.
            if (std::filesystem::create_directory(path_)) {
                return;
            }
        }
        throw std::runtime_error("no temporary folder could be made");
    }
    ~TempFolder() {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string Str() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Writes the bytes exactly as given: no line ends are added or translated.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out << bytes;
        // Catches a failed open too, as that leaves the stream in a failed state.
        if (!out) {
            throw std::runtime_error("cannot write " + File(name));
        }
    }

private:
    std::filesystem::path path_;
};

// Makes the given folder the current one while the object lives.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        // previous_ is already saved here; if this throws, the destructor does not run and the
        // current folder is unchanged.
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path previous_;
};
