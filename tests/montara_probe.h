#pragma once

#include <QCoreApplication>

#include "progress/progressstore.h"
#include "quiz/quizlist.h"
#include "ui/main/montara.h"

// Read access to the main window's state fields for the tests.
struct TfMontaraProbe {
    static int32_t QuizType(const TfMontara& w) { return w.iQuizType; }
    static int32_t QuestionsSet(const TfMontara& w) { return w.iQuestionsSet; }
    static int32_t Questions(const TfMontara& w) { return w.iQuestions; }
    static int32_t Question(const TfMontara& w) { return w.iQuestion; }
    static int32_t Correct(const TfMontara& w) { return w.iCorrect; }
    static const std::string& List(const TfMontara& w) { return w.sList; }
    static const std::string& Unit(const TfMontara& w) { return w.sUnit; }
    static const std::string& Answer(const TfMontara& w) { return w.sAnswer; }
    static const TMountains& Mountains(const TfMontara& w) { return w.aMountains; }
    // The quiz list as records, each with the name the quiz shows.
    static TMountains QuizMountains(const TfMontara& w) {
        TMountains mountains;
        mountains.reserve(w.aQuizMountains.size());
        for (const size_t position : w.aQuizMountains) {
            mountains.push_back(w.aMountains.at(position));
            mountains.back().Name = ShownName(mountains.back().Name, w.sList);
        }
        return mountains;
    }
    static const TQuizList& QuizList(const TfMontara& w) { return w.aQuizMountains; }
    static const TMistakes& Mistakes(const TfMontara& w) { return w.aMistakes; }
    static int Setups(const TfMontara& w) { return w.iSetups; }
    static const std::vector<bool>& Done(const TfMontara& w) { return w.aDone; }
    static const TAllContinentData& Continents(const TfMontara& w) { return w.aContinents; }
    static const TLimits& WorldLimits(const TfMontara& w) { return w.aWorldLimits; }
    // The strip flowed into two rows, the window being narrower than it.
    static bool TwoRows(const TfMontara& w) { return w.pLayout->TwoRows(); }
    static bool StoreOpen(const TfMontara& w) { return w.aProgress.IsOpen(); }
    // The start as the program's event loop ends it: the store opened once the window could be
    // seen, its background check ended and its news told.
    static void SettleStart(TfMontara& w) {
        QCoreApplication::processEvents();
        if (w.aProgress.IsOpen()) {
            w.aProgress.Store()->AwaitCheck();
        }
        QCoreApplication::processEvents();
    }
    // The summit of the mountain on display; nullopt when it has none.
    static std::optional<TGeoPoint> AskedSummit(const TfMontara& w) {
        return w.HasSummit(w.iAsked) ? std::optional(w.pMapPanel->Summit(w.iAsked)) : std::nullopt;
    }
};
