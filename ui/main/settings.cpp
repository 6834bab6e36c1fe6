#include "ui/main/settings.h"

#include <QStandardPaths>
#include <QStringList>
#include <array>
#include <limits>

#include "quiz/quizkinds.h"

namespace {

// The kinds by name rather than number, so that a file stays right when kinds are added.
constexpr std::array<const char*, QuizKindCount> KindNames = {"elevation", "region", "continent",
                                                              "countries", "location"};

const char* const ListKey = "quiz/list";
const char* const KindKey = "quiz/kind";
const char* const QuestionsKey = "quiz/questions";
const char* const UnitKey = "options/unit";
const char* const RegionKey = "options/region_entry";
const char* const MapKey = "map/shown";
const char* const LeftKey = "window/left";
const char* const TopKey = "window/top";

// Far beyond any screen: a larger value is no place but damage.
constexpr int PlaceLimit = 1 << 20;

}  // namespace

QString TSettings::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/altiquest.conf");
}

TSettings::TSettings(const QString& path) : settings_(path, QSettings::IniFormat) {}

// An INI file holds only texts; a value with a comma reads back as a list, which no setting is.
std::optional<QString> TSettings::Text(const char* key) const {
    const QVariant value = settings_.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString().trimmed();
}

std::optional<int> TSettings::Number(const char* key, int low, int high) const {
    const std::optional<QString> text = Text(key);
    bool ok = false;
    const int number = text ? text->toInt(&ok) : 0;
    if (!ok || number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

std::optional<bool> TSettings::Flag(const char* key) const {
    const std::optional<QString> text = Text(key);
    if (text == QStringLiteral("true")) {
        return true;
    }
    if (text == QStringLiteral("false")) {
        return false;
    }
    return std::nullopt;
}

void TSettings::Keep(const char* key, const QString& value) {
    if (Text(key) == value) {
        return;
    }
    settings_.setValue(QLatin1String(key), value);
    settings_.sync();
}

std::optional<std::string> TSettings::List() const {
    const std::optional<QString> code = Text(ListKey);
    if (!code || code->isEmpty()) {
        return std::nullopt;
    }
    return code->toStdString();
}

std::optional<int> TSettings::Kind() const {
    const std::optional<QString> name = Text(KindKey);
    for (int kind = 0; kind < QuizKindCount; ++kind) {
        if (name == QLatin1String(KindNames[kind])) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<int32_t> TSettings::QuestionsSet() const {
    return Number(QuestionsKey, MinimumQuestions, std::numeric_limits<int32_t>::max());
}

std::optional<std::string> TSettings::Unit() const {
    const std::optional<QString> unit = Text(UnitKey);
    if (unit == QStringLiteral("m") || unit == QStringLiteral("ft")) {
        return unit->toStdString();
    }
    return std::nullopt;
}

std::optional<bool> TSettings::RegionManual() const {
    const std::optional<QString> entry = Text(RegionKey);
    if (entry == QStringLiteral("manual")) {
        return true;
    }
    if (entry == QStringLiteral("selection")) {
        return false;
    }
    return std::nullopt;
}

std::optional<bool> TSettings::MapShown() const {
    return Flag(MapKey);
}

std::optional<QPoint> TSettings::Place() const {
    const std::optional<int> left = Number(LeftKey, -PlaceLimit, PlaceLimit);
    const std::optional<int> top = Number(TopKey, -PlaceLimit, PlaceLimit);
    if (!left || !top) {
        return std::nullopt;
    }
    return QPoint(*left, *top);
}

void TSettings::KeepList(const std::string& code) {
    Keep(ListKey, QString::fromStdString(code));
}

void TSettings::KeepKind(int kind) {
    if (kind >= 0 && kind < QuizKindCount) {
        Keep(KindKey, QLatin1String(KindNames[kind]));
    }
}

void TSettings::KeepQuestionsSet(int32_t questions) {
    Keep(QuestionsKey, QString::number(questions));
}

void TSettings::KeepUnit(const std::string& unit) {
    Keep(UnitKey, QString::fromStdString(unit));
}

void TSettings::KeepRegionManual(bool manual) {
    Keep(RegionKey, manual ? QStringLiteral("manual") : QStringLiteral("selection"));
}

void TSettings::KeepMapShown(bool shown) {
    Keep(MapKey, shown ? QStringLiteral("true") : QStringLiteral("false"));
}

void TSettings::KeepPlace(const QPoint& place) {
    settings_.setValue(QLatin1String(LeftKey), QString::number(place.x()));
    settings_.setValue(QLatin1String(TopKey), QString::number(place.y()));
    settings_.sync();
}
