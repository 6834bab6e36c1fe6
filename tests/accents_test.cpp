#include <gtest/gtest.h>

#include <string>

#include "quiz/accents.h"

struct FoldCase {
    std::string accented;
    std::string plain;
};

// All 21 letters of the table, each with its upper-case form.
const FoldCase FoldedLetters[] = {
    {"á", "a"}, {"à", "a"}, {"â", "a"}, {"ä", "a"}, {"ã", "a"}, {"é", "e"}, {"è", "e"},
    {"ê", "e"}, {"ë", "e"}, {"í", "i"}, {"î", "i"}, {"ï", "i"}, {"ó", "o"}, {"ô", "o"},
    {"ö", "o"}, {"ú", "u"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"}, {"ç", "c"}, {"ñ", "n"},
    {"Á", "A"}, {"À", "A"}, {"Â", "A"}, {"Ä", "A"}, {"Ã", "A"}, {"É", "E"}, {"È", "E"},
    {"Ê", "E"}, {"Ë", "E"}, {"Í", "I"}, {"Î", "I"}, {"Ï", "I"}, {"Ó", "O"}, {"Ô", "O"},
    {"Ö", "O"}, {"Ú", "U"}, {"Ù", "U"}, {"Û", "U"}, {"Ü", "U"}, {"Ç", "C"}, {"Ñ", "N"},
};

TEST(RemoveAccents, FoldsEachTableLetterAndKeepsItsCase) {
    for (const FoldCase& c : FoldedLetters) {
        EXPECT_EQ(RemoveAccents(c.accented), c.plain) << c.accented;
        // Inside a word, too: the neighbours must come through untouched.
        EXPECT_EQ(RemoveAccents("x" + c.accented + "y"), "x" + c.plain + "y") << c.accented;
    }
}

TEST(RemoveAccents, FoldsWholeNames) {
    const FoldCase cases[] = {
        {"Cordillera de Mérida", "Cordillera de Merida"},
        {"Massif des Écrins", "Massif des Ecrins"},
        {"Sierra Nevada de Santa Marta, Perú", "Sierra Nevada de Santa Marta, Peru"},
        {"Ötztaler Alpen", "Otztaler Alpen"},
        {"Ñuñoa Çàâäãéèêëíîïóôöúùûüçñ", "Nunoa Caaaaeeeeiiiooouuuucn"},
    };
    for (const FoldCase& c : cases) {
        EXPECT_EQ(RemoveAccents(c.accented), c.plain) << c.accented;
    }
}

// Letters outside the table stay, so "Jøkul" typed as "Jokul" is not accepted.
TEST(RemoveAccents, LeavesLettersOutsideTheTableAlone) {
    const std::string unchanged[] = {
        "ø",          "Ø",       "õ",       "Õ", "ì",           "Ì",
        "ò",          "Ò",       "å",       "Å", "ý",           "Ý",
        "ÿ",          "ß",       "č",       "Č", "ő",           "ł",
        "×",          "÷",       "æ",       "Æ", "Jøkul",       "Gõrõ",
        "Åre",        "Ελβρούς", "Эльбрус", "",  "Mount Kenya", "K2 / Chogori",
        "0-9 ,.;:!?", "\t\n",
    };
    for (const std::string& text : unchanged) {
        EXPECT_EQ(RemoveAccents(text), text) << text;
    }
}

// A plain letter followed by a combining accent is two characters; only the precomposed
// letter is folded.
TEST(RemoveAccents, CopiesCombiningAccentsUnchanged) {
    const std::string combined[] = {
        "e\u0301",       // e + combining acute
        "Me\u0301rida",  // Mérida written in two code points
        "n\u0303",       // n + combining tilde
        "A\u0308",       // A + combining diaeresis
        "\u0301",        // a lone combining mark
    };
    for (const std::string& text : combined) {
        EXPECT_EQ(RemoveAccents(text), text);
    }
    EXPECT_EQ(RemoveAccents("é\u0301"), "e\u0301") << "the precomposed letter still folds";
}

// Typed answers are compared after folding, so folding must not hide a difference of case or
// of blanks.
TEST(RemoveAccents, KeepsDifferencesOfCaseAndBlanks) {
    EXPECT_EQ(RemoveAccents("Mérida"), "Merida");
    EXPECT_EQ(RemoveAccents("MÉRIDA"), "MERIDA");
    EXPECT_EQ(RemoveAccents("mérida"), "merida");
    EXPECT_NE(RemoveAccents("Mérida"), RemoveAccents("mérida"));
    EXPECT_NE(RemoveAccents("Mérida"), RemoveAccents("Merida "));
    EXPECT_NE(RemoveAccents("Mérida"), RemoveAccents(" Merida"));
    EXPECT_EQ(RemoveAccents("  Mérida \t"), "  Merida \t");
    EXPECT_EQ(RemoveAccents("Mérida"), RemoveAccents("Merida"));
}
