#pragma once

#include <QPoint>
#include <QSettings>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

// Fewer questions than this make no series worth scoring.
constexpr int MinimumQuestions = 10;

// The options and the main window's place, kept between runs in an INI file. Every value is
// checked when read: an absent, unknown or broken one reads as no value and the caller keeps
// its default, so that no file, however damaged, stops the start. Each change is written at
// once, so that a crash loses nothing the user chose before it.
class TSettings {
public:
    // The file in the user's configuration folder of this program.
    static QString DefaultPath();

    explicit TSettings(const QString& path = DefaultPath());

    // A list code as the program names its lists; the window checks that the list exists.
    std::optional<std::string> List() const;
    std::optional<int> Kind() const;  // one of the quiz kinds
    std::optional<int32_t> QuestionsSet() const;
    std::optional<std::string> Unit() const;  // "m" or "ft"
    std::optional<bool> RegionManual() const;
    std::optional<bool> MapShown() const;
    std::optional<QPoint> Place() const;  // the frame's top left, where the user left it

    void KeepList(const std::string& code);
    void KeepKind(int kind);
    void KeepQuestionsSet(int32_t questions);
    void KeepUnit(const std::string& unit);
    void KeepRegionManual(bool manual);
    void KeepMapShown(bool shown);
    void KeepPlace(const QPoint& place);

    QString Path() const { return settings_.fileName(); }

private:
    std::optional<QString> Text(const char* key) const;
    std::optional<int> Number(const char* key, int low, int high) const;
    std::optional<bool> Flag(const char* key) const;
    void Keep(const char* key, const QString& value);

    mutable QSettings settings_;
};
