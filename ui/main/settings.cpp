#include "ui/main/settings.h"

#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <vector>

#include "i18n/translations.h"
#include "quiz/quizkinds.h"

namespace {

// Far beyond any screen: a larger value is no place but damage; so is a window too small to
// show a control.
constexpr int PlaceLimit = 1 << 20;
constexpr int SmallestSize = 200;

// A value passes when it is one of the choices, or, without choices, a whole number from low to
// high; a setting without choices nor numbers takes any text but the empty one. A setting of
// two choices is a flag: the first is false, the second true.
struct TRow {
    TSetting Setting;
    const char* Key;
    QString Default;
    QStringList Choices;
    bool IsNumber = false;
    int Low = 0;
    int High = 0;
};

QStringList KindNames() {
    QStringList names;
    for (const TQuizKindInfo& info : QuizKinds) {
        names << QLatin1String(info.SettingsName);
    }
    return names;
}

// The kinds are kept by name rather than number, so that a file stays right when kinds are
// added. The list's code is checked by the window, which knows its lists.
const std::vector<TRow>& Rows() {
    static const std::vector<TRow> rows = {
        {TSetting::List, "quiz/list", QStringLiteral("EU"), {}},
        {TSetting::Kind, "quiz/kind", QLatin1String(KindInfo(TQuizKind::Elevation).SettingsName),
         KindNames()},
        {TSetting::Questions,
         "quiz/questions",
         QStringLiteral("20"),
         {},
         true,
         MinimumQuestions,
         std::numeric_limits<int32_t>::max()},
        {TSetting::Unit, "options/unit", QStringLiteral("m"), {"m", "ft"}},
        {TSetting::RegionEntry,
         "options/region_entry",
         QStringLiteral("selection"),
         {"selection", "manual"}},
        {TSetting::MapShown, "map/shown", QStringLiteral("true"), {"false", "true"}},
        {TSetting::Left, "window/left", QString(), {}, true, -PlaceLimit, PlaceLimit},
        {TSetting::Top, "window/top", QString(), {}, true, -PlaceLimit, PlaceLimit},
        {TSetting::Width, "window/width", QString(), {}, true, SmallestSize, PlaceLimit},
        {TSetting::Height, "window/height", QString(), {}, true, SmallestSize, PlaceLimit},
        {TSetting::Maximised, "window/maximised", QStringLiteral("false"), {"false", "true"}},
        // The language chosen in Options > Language, by its code; empty: the system's.
        {TSetting::Language, "options/language", QString(),
         QStringList{QString()} + ShippedLanguages()},
    };
    return rows;
}

const TRow& RowOf(TSetting setting) {
    const std::vector<TRow>& rows = Rows();
    return *std::find_if(rows.begin(), rows.end(),
                         [setting](const TRow& row) { return row.Setting == setting; });
}

bool Passes(const TRow& row, const QString& value) {
    if (!row.Choices.isEmpty()) {
        return row.Choices.contains(value);
    }
    if (row.IsNumber) {
        bool ok = false;
        const int number = value.toInt(&ok);
        return ok && number >= row.Low && number <= row.High;
    }
    return !value.isEmpty();
}

}  // namespace

QString TSettings::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/altiquest.conf");
}

QString TSettings::Default(TSetting setting) {
    return RowOf(setting).Default;
}

bool TSettings::DefaultFlag(TSetting setting) {
    return RowOf(setting).Choices.indexOf(Default(setting)) == 1;
}

TSettings::TSettings(const QString& path) : settings_(path, QSettings::IniFormat) {}

// An INI file holds only texts; a value with a comma reads back as a list, which no setting is.
std::optional<QString> TSettings::Text(TSetting setting) const {
    const QVariant value = settings_.value(QLatin1String(RowOf(setting).Key));
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString().trimmed();
}

std::optional<QString> TSettings::Kept(TSetting setting) const {
    std::optional<QString> text = Text(setting);
    if (!text || !Passes(RowOf(setting), *text)) {
        return std::nullopt;
    }
    return text;
}

QString TSettings::Value(TSetting setting) const {
    return Kept(setting).value_or(Default(setting));
}

bool TSettings::Flag(TSetting setting) const {
    return RowOf(setting).Choices.indexOf(Value(setting)) == 1;
}

void TSettings::KeepFlag(TSetting setting, bool flag) {
    Keep(setting, RowOf(setting).Choices.value(flag ? 1 : 0));
}

void TSettings::Keep(TSetting setting, const QString& value) {
    if (Text(setting) == value) {
        return;
    }
    settings_.setValue(QLatin1String(RowOf(setting).Key), value);
    settings_.sync();
}

std::optional<QPoint> TSettings::Place() const {
    const std::optional<QString> left = Kept(TSetting::Left);
    const std::optional<QString> top = Kept(TSetting::Top);
    if (!left || !top) {
        return std::nullopt;
    }
    return QPoint(left->toInt(), top->toInt());
}

void TSettings::KeepPlace(const QPoint& place) {
    KeepPair(TSetting::Left, place.x(), TSetting::Top, place.y());
}

std::optional<QSize> TSettings::Size() const {
    const std::optional<QString> width = Kept(TSetting::Width);
    const std::optional<QString> height = Kept(TSetting::Height);
    if (!width || !height) {
        return std::nullopt;
    }
    return QSize(width->toInt(), height->toInt());
}

void TSettings::KeepSize(const QSize& size) {
    KeepPair(TSetting::Width, size.width(), TSetting::Height, size.height());
}

void TSettings::KeepPair(TSetting first, int firstValue, TSetting second, int secondValue) {
    settings_.setValue(QLatin1String(RowOf(first).Key), QString::number(firstValue));
    settings_.setValue(QLatin1String(RowOf(second).Key), QString::number(secondValue));
    settings_.sync();
}
