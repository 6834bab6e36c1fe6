// Every text the shipped data can put into a control fits that control's text area, measured
// with the fonts of this machine, in every shipped language.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "i18n/countrynames.h"
#include "mountaindata/continents.h"
#include "mountaindata/countrycodes.h"
#include "mountaindata/mountains.h"
#include "quiz/elevations.h"
#include "quiz/facts.h"
#include "quiz/newquiz.h"
#include "quiz/regions.h"
#include "translation_state.h"
#include "ui/toolkit/checkbox.h"
#include "window_fixture.h"

namespace {

// The room a drop-down list draws its current text in.
int TextRoom(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.rect = combo.rect();
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    return field.width() - 2;  // the label is drawn one pixel in from each side
}

int TextRoom(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    option.rect = box.rect();
    return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box).width();
}

class TextFitTest : public MainWindowTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // Measured with a separator, which makes the numbers wider than without; where this
        // locale is missing the separator is "," all the same.
        const char* before = std::getenv("LC_ALL");
        savedLcAll = before ? std::optional<std::string>(before) : std::nullopt;
        setenv("LC_ALL", "en_US.UTF-8", 1);
        SKIP_OR_FAIL_WITHOUT_TRANSLATION(GetParam());
        InstallTranslations(*qApp, QString::fromStdString(GetParam()));
        CreateWindows();
        ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors.front();
        ReadMountains(mountains, "./data");
        ReadContinentData(continents, world, "./data");
    }
    void TearDown() override {
        InstallTranslations(*qApp, QStringLiteral("en"));
        if (savedLcAll) {
            setenv("LC_ALL", savedLcAll->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
        MainWindowTest::TearDown();
    }
    std::optional<std::string> savedLcAll;
    TMountains mountains;
    TAllContinentData continents;
    TLimits world{};
};

TEST_P(TextFitTest, EveryIntervalOfEveryListFitsTheElevationList) {
    QComboBox& combo = *window->cobElevation;
    const QFontMetrics metrics(combo.font());
    std::vector<std::string> codes(ContinentCodes.begin(), ContinentCodes.end());
    codes.push_back("--");
    for (const std::string& code : codes) {
        for (const char* unit : {"m", "ft"}) {
            FillElevations(code, unit, continents, world, combo);
            for (int i = 0; i < combo.count(); ++i) {
                EXPECT_LE(metrics.horizontalAdvance(combo.itemText(i)), TextRoom(combo))
                    << code << " " << unit << ": " << combo.itemText(i).toStdString();
            }
        }
    }
    EXPECT_LE(combo.geometry().right(), window->laUElevation->x() - 1) << "clear of the unit";
}

TEST_P(TextFitTest, EveryRegionFitsTheRegionList) {
    QComboBox& combo = *window->cobRegion;
    const QFontMetrics metrics(combo.font());
    for (const std::string& code : ContinentCodes) {
        FillRegions(code, continents, combo);
        for (int i = 0; i < combo.count(); ++i) {
            EXPECT_LE(metrics.horizontalAdvance(combo.itemText(i)), TextRoom(combo))
                << code << ": " << combo.itemText(i).toStdString();
        }
    }
    const QFontMetrics editMetrics(window->edRegion->font());
    for (const TMountain& m : mountains) {
        EXPECT_LE(editMetrics.horizontalAdvance(QString::fromStdString(m.Region)),
                  window->edRegion->contentsRect().width() - 4)
            << m.Region;
    }
}

TEST_P(TextFitTest, EveryContinentFitsTheContinentList) {
    QComboBox& combo = *window->cobContinent;
    const QFontMetrics metrics(combo.font());
    for (int i = 0; i < combo.count(); ++i) {
        EXPECT_LE(metrics.horizontalAdvance(combo.itemText(i)), TextRoom(combo))
            << combo.itemText(i).toStdString();
    }
}

// A count up to the size of the world list, which no series can exceed.
TEST_P(TextFitTest, TheLongestEvaluationCountFitsItsLabel) {
    Choose(window->mOptionsListAll);
    const int most = static_cast<int>(Probe::QuizMountains(*window).size());
    ASSERT_GT(most, 0);
    const QString longest = EvaluationCaption(most, most);  // "Evaluation (316/316):"
    QLabel& label = *window->laEval;
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(longest), label.contentsRect().width())
        << longest.toStdString();
    EXPECT_EQ(label.geometry().right(), window->sgEval->geometry().right()) << "right-aligned";
    EXPECT_TRUE(label.alignment() & Qt::AlignRight);
    for (QWidget* row : std::vector<QWidget*>{window->cobRegion, window->cobContinent,
                                              window->laUElevation, window->edRegion}) {
        EXPECT_LT(row->geometry().right(), label.x()) << row->objectName().toStdString();
    }
}

// The facts of every shipped mountain, in either unit, fit their line under the verdict, which
// keeps clear of the buttons beside it.
TEST_P(TextFitTest, EveryMountainsFactsFitTheirLine) {
    QLabel& label = *window->laFacts;
    const QFontMetrics metrics(label.font());
    ASSERT_FALSE(mountains.empty());
    for (const TMountain& m : mountains) {
        for (const char* unit : {"m", "ft"}) {
            const QString facts = QString::fromStdString(FactsText(m, unit));
            EXPECT_LE(metrics.horizontalAdvance(facts), label.contentsRect().width())
                << facts.toStdString();
        }
    }
    EXPECT_LT(label.geometry().right(), window->btCancel->x());
    EXPECT_GT(label.y(), window->edEval->geometry().bottom()) << "under the verdict";
    EXPECT_LE(label.geometry().bottom(), window->btQuestion->geometry().bottom());
}

// No caption runs into the next box; one that cannot fit is cut short with "…", and the
// whole name stays the box's text, tooltip and accessible name.
TEST_P(TextFitTest, EveryCountryCaptionStaysInsideItsBox) {
    std::set<std::string> names;
    for (const TContinentData& c : continents) {
        names.insert(c.Countries.begin(), c.Countries.end());
    }
    for (const TMountain& m : mountains) {
        names.insert(m.Countries.begin(), m.Countries.end());
    }
    // The boxes show each country by ICU's name in the language.
    TCountryCodes codes;
    ReadCountryCodesIfAny(codes, "./data");
    const TCountryNames shown(codes, GetParam());
    for (const std::string& name : std::set<std::string>(names)) {
        names.insert(shown.Shown(name));
    }
    Choose(window->mQuizCountries);
    QCheckBox* boxes[] = {window->cbCountry1, window->cbCountry2, window->cbCountry3,
                          window->cbCountry4, window->cbCountry5};
    for (const std::string& name : names) {
        const QString caption = QString::fromStdString(" " + name);
        for (int n = 0; n < 5; ++n) {
            QCheckBox& box = *boxes[n];
            SetCaption(box, caption);
            EXPECT_EQ(box.text(), caption);
            const int next = n < 4 ? boxes[n + 1]->x() : window->sgEval->x();
            EXPECT_LT(box.geometry().right(), next) << name << " in box " << n + 1;
            const QFontMetrics metrics(box.font());
            const QString shown = metrics.elidedText(caption, Qt::ElideRight, TextRoom(box));
            if (shown != caption) {
                EXPECT_EQ(box.toolTip(), caption.trimmed()) << name;
                EXPECT_EQ(box.accessibleName(), caption.trimmed()) << name;
            } else {
                EXPECT_TRUE(box.toolTip().isEmpty()) << name;
                EXPECT_TRUE(box.accessibleName().isEmpty()) << name << ": named by its caption";
            }
        }
    }
    // However the data change, a name too long for any box is cut short and named whole.
    const QString endless = QStringLiteral(" Democratic Republic of the Far Too Long Name");
    SetCaption(*window->cbCountry5, endless);
    EXPECT_EQ(window->cbCountry5->width(), window->cbCountry5->maximumWidth());
    EXPECT_EQ(window->cbCountry5->toolTip(), endless.trimmed());
    EXPECT_EQ(window->cbCountry5->accessibleName(), endless.trimmed());
    SetCaption(*window->cbCountry5, QStringLiteral(" Peru"));
    EXPECT_TRUE(window->cbCountry5->toolTip().isEmpty()) << "a short name after a long one";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(ShippedLanguageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
