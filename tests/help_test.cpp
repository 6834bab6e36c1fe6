// The help window and the About message.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <string>
#include <utility>
#include <vector>

#include "quiz/location.h"
#include "spoken_language.h"
#include "temp_folder.h"
#include "ui/help/helptext.h"
#include "window_fixture.h"

namespace {

class HelpTest : public MainWindowTest {};

TEST_F(HelpTest, HelpItemShowsAndHidesTheHelpWindowWhichLeavesTheMainWindowUsable) {
    CreateWindows();
    window->show();
    ASSERT_FALSE(help->isVisible());
    Choose(window->mHelpHelp);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Press();
    EXPECT_EQ(window->btQuestion->text(), "Answer") << "the quiz goes on beside the help";

    Choose(window->mHelpHelp);
    EXPECT_FALSE(help->isVisible());
    Choose(window->mHelpHelp);
    EXPECT_TRUE(help->isVisible());
    help->btClose->click();
    EXPECT_FALSE(help->isVisible());
    Choose(window->mHelpHelp);
    EXPECT_TRUE(help->isVisible());
    help->close();  // the title bar's close button
    EXPECT_FALSE(help->isVisible());
    Choose(window->mHelpHelp);
    EXPECT_TRUE(help->isVisible()) << "closing only hid it";
    EXPECT_EQ(fHelp, help.get());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(HelpTest, AboutShowsTheProgramInThreeParts) {
    CreateWindows();
    Choose(window->mHelpAbout);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const FakeDialogs::Shown& about = dialogs->messages[0];
    EXPECT_EQ(about.caption, "About \"Altiquest\"");
    EXPECT_EQ(about.kind, TMsgKind::Information);
    const std::string head = "Geography quiz:\r\nMountains of the world.\r\n\r\n";
    ASSERT_EQ(about.text.compare(0, head.size(), head), 0) << about.text;
    const std::string version = about.text.substr(head.size());
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(version.find_first_of("\r\n"), std::string::npos) << "one version line";
}

// Headings are underlined with "=" (sections, then an empty line) or "-" (subsections) as
// long as the heading.
TEST_F(HelpTest, HelpTextHasItsSectionsInOrderWithFittingUnderlines) {
    CreateWindows();
    EXPECT_TRUE(help->Memo1->isReadOnly());
    const QStringList lines = help->Memo1->toPlainText().split('\n');
    std::vector<std::pair<std::string, char>> headings;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QString& under = lines[i + 1];
        for (const QChar mark : {QChar('='), QChar('-')}) {
            if (!under.isEmpty() && under.count(mark) == under.size()) {
                headings.emplace_back(lines[i].toStdString(), mark.toLatin1());
                EXPECT_EQ(under.size(), lines[i].size()) << lines[i].toStdString();
                if (mark == '=') {
                    EXPECT_TRUE(i + 2 < lines.size() && lines[i + 2].isEmpty())
                        << "an empty line after " << lines[i].toStdString();
                }
            }
        }
    }
    const std::vector<std::pair<std::string, char>> expected = {
        {"\"Altiquest\" application help.", '='},
        {"Keys.", '='},
        {"Menu \"Quiz\".", '='},
        {"Mountain location.", '-'},
        {"Explore map.", '-'},
        {"Menu \"Options\".", '='},
        {"Number of questions.", '-'},
        {"Mountains list.", '-'},
        {"Region entry.", '-'},
        {"Mountain elevation in feet.", '-'},
        {"Show map.", '-'},
        {"Language.", '-'},
        {"Menu \"Help\".", '='},
        {"Help.", '-'},
        {"About.", '-'},
        {"The \"Altiquest\" data.", '='},
        {"\"Senseless\" quiz selections.", '='},
    };
    EXPECT_EQ(headings, expected);
    for (const char* list : {" - Africa: ", " - Asia I: ", " - Asia II: ", " - Australia: ",
                             " - Europe: ", " - North America: ", " - South America: "}) {
        EXPECT_TRUE(
            lines.filter(QRegularExpression("^" + QRegularExpression::escape(list))).size() == 1)
            << list;
    }
}

// Each key the window answers to is named at the start of a line of the "Keys" section.
TEST_F(HelpTest, KeysSectionNamesEveryKeyOfTheWindow) {
    CreateWindows();
    const QString text = help->Memo1->toPlainText();
    const qsizetype start = text.indexOf("Keys.\n=====");
    ASSERT_GE(start, 0);
    const QString section =
        text.mid(start, text.indexOf("\n\n", text.indexOf("  - ", start)) - start);
    for (const char* key : {"Return", "Escape", "1 to 5", "Tab", "F1", "Ctrl+Q"}) {
        EXPECT_TRUE(section.contains(QStringLiteral("  - ") + key + ":")) << key;
    }
}

// The text is fixed, so its example must be kept in step with the shipped data.
TEST_F(HelpTest, HelpTextExampleMatchesTheEuropeanListOfTheData) {
    CreateWindows();
    ASSERT_EQ(Probe::List(*window), "EU");
    const QString text = help->Memo1->toPlainText().simplified();
    EXPECT_FALSE(text.contains('@')) << "a placeholder was left in the text";
    const QRegularExpressionMatch example =
        QRegularExpression("for example to (\\d+) for the European mountains").match(text);
    ASSERT_TRUE(example.hasMatch());
    EXPECT_EQ(example.captured(1).toInt(), static_cast<int>(Probe::QuizMountains(*window).size()));
    // The selection list offers the ranges of the mountain's continent, however many.
    EXPECT_TRUE(text.contains("ranges and regions of the mountain's continent"));
    EXPECT_FALSE(text.contains("10 entries"));
}

// The tolerances the help gives are the ones the location quiz judges by.
TEST_F(HelpTest, HelpTextGivesTheLocationTolerances) {
    CreateWindows();
    const QString text = help->Memo1->toPlainText().simplified();
    const QRegularExpressionMatch told =
        QRegularExpression(
            "within (\\d+) km \\((\\d+) mi\\) of the summit, over the whole "
            "world within (\\d+) km \\((\\d+) mi\\)")
            .match(text);
    ASSERT_TRUE(told.hasMatch());
    const double continent = LocationToleranceKm("EU");
    const double world = LocationToleranceKm("--");
    EXPECT_EQ(told.captured(1).toDouble(), continent);
    EXPECT_EQ(told.captured(2).toStdString() + " mi", DistanceText(continent, "ft"));
    EXPECT_EQ(told.captured(3).toDouble(), world);
    EXPECT_EQ(told.captured(4).toStdString() + " mi", DistanceText(world, "ft"));
}

// The help of the language in use where there is a file of it, the English one otherwise; the
// window shows the one of the language it speaks.
TEST_F(HelpTest, HelpFileOfTheLanguageIsChosenWhenThereIsOne) {
    TempFolder files;
    files.Write("help.txt", "In English.\n");
    files.Write("help_de.txt", "Auf Deutsch.\n");
    const QString folder = QString::fromStdString(files.Str());
    const struct {
        const char* language;
        const char* text;
    } cases[] = {{"de", "Auf Deutsch.\n"},
                 {"fr", "In English.\n"},
                 {"en", "In English.\n"},
                 {"", "In English.\n"}};
    for (const auto& c : cases) {
        EXPECT_EQ(HelpText(QString::fromLatin1(c.language), folder).toStdString(), c.text)
            << c.language;
    }
    TempFolder empty;
    EXPECT_EQ(HelpText(QStringLiteral("de"), QString::fromStdString(empty.Str())),
              "The help text is missing from this build.");

    const QString english = HelpText(QStringLiteral("en"), QStringLiteral(":/help"));
    EXPECT_TRUE(english.startsWith("\"Altiquest\" application help.")) << "help.txt is built in";
    for (const QString& language : ShippedLanguages()) {
        const SpokenLanguage spoken(language);
        CreateWindows();
        EXPECT_EQ(help->Memo1->toPlainText(), HelpText(language, QStringLiteral(":/help")))
            << language.toStdString();
        TearDown();
    }
}

}  // namespace
