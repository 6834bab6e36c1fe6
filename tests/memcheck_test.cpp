// Start-up and one short series of each quiz kind on the shipped data, as a user plays them:
// small enough to run under valgrind (scripts/memcheck.sh), checked like any other test.
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>

#include "ui/map/mapview.h"

#include "window_fixture.h"

class ShortQuizTest : public MainWindowTest {
protected:
    void SetUp() override {
        QApplication::setDoubleClickInterval(0);
        CreateWindows();
        ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors.front();
        SetQuestions("10");
    }
    // Plays a whole series, answering with the second item of the shown list, if any.
    void PlaySeries(TMenuItem* kind) {
        Choose(kind);
        ASSERT_EQ(window->btQuestion->text(), "Start");
        int answered = 0;
        do {
            Press();  // the question
            ASSERT_EQ(window->btQuestion->text(), "Answer");
            for (QComboBox* combo :
                 {window->cobElevation, window->cobRegion, window->cobContinent}) {
                if (combo->isVisibleTo(window.get()) && combo->count() > 1) {
                    combo->setCurrentIndex(1);
                }
            }
            if (window->cbCountry2->isVisibleTo(window.get())) {
                window->cbCountry2->click();
            }
            if (window->pbMap->hasFocus()) {
                QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QApplication::sendEvent(window->pbMap, &arrow);  // a mark at the centre
            }
            if (window->edRegion->isVisibleTo(window.get())) {
                window->edRegion->setText(QString::fromStdString(Probe::Answer(*window)));
            }
            Press();  // the verdict
            ++answered;
        } while (window->btQuestion->text() == "Question");
        EXPECT_EQ(answered, 10);
        EXPECT_EQ(window->btQuestion->text(), "Start");
        EXPECT_EQ(LastMessage(), "All questions have been done. Quiz over.");
        EXPECT_TRUE(dialogs->errors.empty());
    }
};

TEST_F(ShortQuizTest, OneSeriesOfEachKind) {
    window->show();
    PlaySeries(window->mQuizElevation);
    Choose(window->mOptionsFeet);
    PlaySeries(window->mQuizElevation);
    PlaySeries(window->mQuizRegion);
    Choose(window->mOptionsRegionManual);
    PlaySeries(window->mQuizRegion);
    Choose(window->mOptionsListAll);
    Choose(window->mOptionsRegionSelection);
    PlaySeries(window->mQuizRegion);
    PlaySeries(window->mQuizContinent);
    PlaySeries(window->mQuizCountries);
    PlaySeries(window->mQuizLocation);
    Choose(window->mQuizStatistics);
    Choose(window->mQuizWeakest);
    PlaySeries(window->mQuizWeakest);
    Choose(window->mHelpHelp);
    Choose(window->mHelpAbout);
    Press();
    window->btCancel->click();
    Choose(window->mQuizExit);
}
