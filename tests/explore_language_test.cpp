// Explore in another language: its texts go through the translations, and its table names the
// countries as the country boxes do, by the locale library's names in the language in use.
#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <map>
#include <string>
#include <vector>

#include "i18n/countrynames.h"
#include "mountaindata/countrycodes.h"
#include "quiz/countries.h"
#include "quiz/facts.h"
#include "spoken_language.h"
#include "ui/explore/exploremodel.h"
#include "window_fixture.h"

namespace {

using ExploreLanguageTest = MainWindowTest;

TEST_F(ExploreLanguageTest, EveryTextOfExploreIsTranslated) {
    const SpokenLanguage german(QStringLiteral("de"), true);
    CreateWindowsOver(SmallWorld());
    Choose(window->mQuizExplore);
    ASSERT_TRUE(window->Exploring());
    const QAbstractItemModel& table = *window->tvMountains->model();
    std::map<std::string, QString> shown = {
        {"mQuizExplore", window->mQuizExplore->Action()->text()},
        {"stTitle", window->stTitle->text()},
        {"laSearch", window->laSearch->text()},
        {"edSearch accessible name", window->edSearch->accessibleName()},
        {"edSearch placeholder", window->edSearch->placeholderText()},
        {"tvMountains accessible name", window->tvMountains->accessibleName()},
    };
    for (int column = 0; column < table.columnCount(); ++column) {
        shown["heading " + std::to_string(column)] =
            table.headerData(column, Qt::Horizontal).toString();
    }
    for (const auto& [where, text] : shown) {
        EXPECT_TRUE(text.contains(MarkingTranslator::Mark)) << where << ": " << text.toStdString();
    }
}

// Under German each row's countries and facts name the countries as ICU does in German, as the
// verdict's facts do; the data's English names show nowhere a German one exists.
TEST_F(ExploreLanguageTest, TheTableNamesTheCountriesInTheLanguageInUse) {
    const SpokenLanguage german(QStringLiteral("de"));
    CreateWindows();  // the shipped data, with the countries' codes
    ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors.front();
    TCountryCodes codes;
    ASSERT_TRUE(ReadCountryCodesIfAny(codes, "./data"));
    const TCountryNames names(codes, "de");
    Choose(window->moptionsListEU);
    Choose(window->mQuizExplore);
    ASSERT_TRUE(window->Exploring());
    const auto& model = *qobject_cast<const TExploreModel*>(
        qobject_cast<const QAbstractProxyModel*>(window->tvMountains->model())->sourceModel());
    ASSERT_FALSE(model.Rows().empty());
    int swiss = 0;
    for (const TExploreModel::TRow& row : model.Rows()) {
        const TMountain& mountain = Probe::Mountains(*window).at(row.Position);
        EXPECT_EQ(row.Countries.toStdString(), CountriesShown(mountain.Countries, names))
            << mountain.Name;
        EXPECT_EQ(row.Facts.toStdString(), FactsText(mountain, "m", names)) << mountain.Name;
        EXPECT_FALSE(row.Countries.contains(QStringLiteral("Switzerland"))) << mountain.Name;
        swiss += row.Countries.contains(QStringLiteral("Schweiz"));
    }
    EXPECT_GT(swiss, 0) << "the Alps' summits on the Swiss border";
}

}  // namespace
