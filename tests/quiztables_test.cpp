// The tables of the quiz kinds and of the mountain lists, against what the rest of the program
// relies on: the store's numbers, mountaindata's codes, names the menus and files use once.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "mountaindata/continents.h"
#include "mountaindata/datafiles.h"
#include "quiz/mountainlists.h"
#include "quiz/phase.h"
#include "quiz/quizkinds.h"
#include "spoken_language.h"

namespace {

// The statistics window lists the kinds by stored number: its names must follow the numbers,
// not the rows of the table.
TEST(QuizKinds, NamesByStoredNumberAndEachNameOnce) {
    const char* const byNumber[] = {"Mountain elevation", "Mountain range/region",
                                    "Mountain continent", "Mountain countries",
                                    "Mountain location"};
    ASSERT_EQ(QuizKindNames.size(), std::size(byNumber));
    for (size_t number = 0; number < std::size(byNumber); ++number) {
        EXPECT_EQ(QuizKindNames[number], byNumber[number]) << number;
    }
    std::set<std::string> settingsNames, menuItems, captions;
    for (const TQuizKindInfo& info : QuizKinds) {
        EXPECT_TRUE(settingsNames.insert(info.SettingsName).second) << info.SettingsName;
        EXPECT_TRUE(menuItems.insert(info.MenuItem).second) << info.MenuItem;
        EXPECT_TRUE(captions.insert(info.MenuCaption).second) << info.MenuCaption;
        EXPECT_EQ(StoredKind(info.Stored), info.Kind) << info.Name;
    }
    EXPECT_EQ(StoredKind(-1), std::nullopt);
    EXPECT_EQ(StoredKind(QuizKindCount), std::nullopt);
}

// Each list of mountaindata and the whole world is one row; a neighbour pool names a list of
// countries; the menu's names and mnemonics are each used once.
TEST(MountainLists, OneRowForEachContinentListAndTheWorld) {
    std::set<std::string> codes;
    std::set<char> mnemonics;
    std::set<std::string> menuItems;
    for (const TMountainListInfo& list : MountainLists) {
        EXPECT_TRUE(codes.insert(list.Code).second) << list.Code;
        EXPECT_TRUE(menuItems.insert(list.MenuItem).second) << list.MenuItem;
        const std::string caption = list.MenuCaption;
        const size_t mark = caption.find('&');
        ASSERT_NE(mark, std::string::npos) << caption;
        EXPECT_TRUE(mnemonics.insert(static_cast<char>(std::tolower(caption[mark + 1]))).second)
            << caption;
        if (*list.NeighbourPool) {
            EXPECT_GE(ContinentIndex(list.NeighbourPool), 0) << list.Code;
            EXPECT_NE(std::string(list.NeighbourPool), list.Code);
        }
        EXPECT_EQ(MountainList(list.Code), &list);
    }
    std::set<std::string> expected(ContinentCodes.begin(), ContinentCodes.end());
    expected.insert(WorldListCode);
    EXPECT_EQ(codes, expected);
    for (const char* code : {"", "eu", "EU ", "XX"}) {
        EXPECT_EQ(MountainList(code), nullptr) << '"' << code << '"';
        EXPECT_EQ(MountainListIndex(code), -1);
    }
}

// The messages of a .ts file: (context, source) of each, and whether it has plural forms
// with each form filled in.
struct TTsMessage {
    bool Numerus = false;
    bool Finished = false;
};
std::map<std::pair<std::string, std::string>, TTsMessage> TsMessages(const std::string& language) {
    QFile file(QStringLiteral(ALTIQUEST_I18N_DIR "/altiquest_%1.ts").arg(language.c_str()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::map<std::pair<std::string, std::string>, TTsMessage> messages;
    QXmlStreamReader xml(&file);
    std::string context, source;
    TTsMessage message;
    bool formsFilled = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText().toStdString();
            } else if (xml.name() == QLatin1String("message")) {
                message = {xml.attributes().value("numerus") == QLatin1String("yes"), false};
                formsFilled = true;
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
            } else if (xml.name() == QLatin1String("translation")) {
                message.Finished = xml.attributes().value("type").isEmpty();
            } else if (xml.name() == QLatin1String("numerusform")) {
                formsFilled = formsFilled && !xml.readElementText().isEmpty();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            message.Finished = message.Finished && formsFilled;
            messages[{context, source}] = message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The tables' texts are shown translated: each stands in every language's file for its
// translator (a new row, or a text the translations were not brought up to date with, fails
// here). English holds the plural forms of every text with a number, each filled in.
TEST(TablesTranslated, EveryTableTextStandsInEachLanguagesFile) {
    std::set<std::pair<std::string, std::string>> texts;
    for (const TQuizKindInfo& info : QuizKinds) {
        texts.insert({"QuizKinds", info.Name});
        texts.insert({"QuizKinds", info.MenuCaption});
    }
    for (const TMountainListInfo& list : MountainLists) {
        for (const char* text : {list.MenuCaption, list.Title, list.Name}) {
            texts.insert({"MountainLists", text});
        }
    }
    for (const std::string& name : ContinentNames) {
        texts.insert({"Continents", name});
    }
    for (const char* phase : {"Start", "Question", "Answer"}) {
        texts.insert({"Phase", phase});
    }
    const auto english = TsMessages("en");
    for (const char* language : {"de", "es", "fr", "it"}) {
        SCOPED_TRACE(language);
        const auto messages = TsMessages(language);
        for (const auto& text : texts) {
            EXPECT_EQ(messages.count(text), 1u) << text.first << ": " << text.second;
        }
        for (const auto& [text, message] : messages) {
            if (message.Numerus) {
                const auto plural = english.find(text);
                ASSERT_NE(plural, english.end()) << "English lacks " << text.second;
                EXPECT_TRUE(plural->second.Numerus && plural->second.Finished) << text.second;
            }
        }
    }
}

// The phase is the button's caption: in a language that shows it translated it is still read
// back as the phase it is.
TEST(TablesTranslated, PhaseIsReadBackFromItsTranslatedCaption) {
    const SpokenLanguage marked(QStringLiteral("de"), true);
    QPushButton button;
    for (const TPhase phase : {TPhase::Start, TPhase::Question, TPhase::Answer}) {
        ShowPhase(button, phase);
        EXPECT_TRUE(button.text().startsWith(MarkingTranslator::Mark))
            << button.text().toStdString();
        EXPECT_EQ(PhaseOf(button), phase) << button.text().toStdString();
    }
}

}  // namespace
