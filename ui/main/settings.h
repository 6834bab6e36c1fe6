#pragma once

#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>
#include <optional>

// Fewer questions than this make no series worth scoring.
constexpr int MinimumQuestions = 10;

// What the main window keeps between runs; each has one row in the table of settings.cpp: its
// key in the file, its default and the check a read value must pass.
enum class TSetting {
    List,
    Kind,
    Questions,
    Unit,
    RegionEntry,
    MapShown,
    Left,
    Top,
    Width,
    Height,
    Maximised,
    Language
};

// The settings, kept between runs in an INI file. Every value is checked when read: an absent,
// unknown or broken one reads as the default, so that no file, however damaged, stops the
// start. Each change is written at once, so that a crash loses nothing the user chose before it.
class TSettings {
public:
    // The file in the user's configuration folder of this program.
    static QString DefaultPath();
    // The value of a first start; empty for the window's place and size, which have none.
    static QString Default(TSetting setting);
    // A setting of two choices is a flag, true for the second: "ft", "manual", "true".
    static bool DefaultFlag(TSetting setting);

    explicit TSettings(const QString& path = DefaultPath());

    // The kept value where it passes its check, otherwise the default.
    QString Value(TSetting setting) const;
    // The kept value where it passes its check.
    std::optional<QString> Kept(TSetting setting) const;
    bool Flag(TSetting setting) const;
    void Keep(TSetting setting, const QString& value);
    void KeepFlag(TSetting setting, bool flag);

    // The frame's top left where the user left it: both halves kept, or none.
    std::optional<QPoint> Place() const;
    void KeepPlace(const QPoint& place);
    // The window's size (its client area with the menu bar) as the user left it, the same way.
    std::optional<QSize> Size() const;
    void KeepSize(const QSize& size);

    QString Path() const { return settings_.fileName(); }

private:
    std::optional<QString> Text(TSetting setting) const;
    void KeepPair(TSetting first, int firstValue, TSetting second, int secondValue);

    mutable QSettings settings_;
};
