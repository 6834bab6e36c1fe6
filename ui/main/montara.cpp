#include "ui/main/montara.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <exception>
#include <functional>
#include <utility>

#include "i18n/translations.h"
#include "mountaindata/countrycodes.h"
#include "mountaindata/datafolder.h"
#include "quiz/random.h"
#include "ui/main/explorer.h"
#include "ui/main/mappanel.h"
#include "ui/main/placewatch.h"
#include "ui/main/windowdata.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"
#include "ui/toolkit/screenplace.h"

TfMontara* fMontara = nullptr;

namespace {

void Rethrow(const std::exception_ptr& error) {
    if (error) {
        std::rethrow_exception(error);
    }
}

// Takes what one reader read; its error is reported and the start-up goes on unless the user
// ends it.
bool ReadReported(const std::function<void()>& read) {
    try {
        read();
    } catch (...) {
        ReportError(std::current_exception());
    }
    return !ProgramEnded();
}

}  // namespace

TfMontara::TfMontara(QWidget* parent) : QMainWindow(parent) {
    fMontara = this;
    setObjectName(QStringLiteral("fMontara"));
    setWindowTitle(QStr(WindowCaption()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QFont font;
    font.setPixelSize(17);
    setFont(font);
    CreateMenu();
    mQuizRepeat->SetEnabled(false);  // until a series had false answers
    CreateControls();
    // The defaults come first, so that after a data error the first quiz is set up with them
    // over what could be read, and the window agrees with its menus.
    SetDefaults();
    move(203, 211);
    resize(1152, 309);
    SetDialogParent(this);
}

void TfMontara::FormCreate(QObject*) {
    laQuizLabels = {laElevation, laRegion, laContinent};
    cobQuizCombos = {cobElevation, cobRegion, cobContinent};
    cbCountries = {cbCountry1, cbCountry2, cbCountry3, cbCountry4, cbCountry5};
    for (int i = 0; i < 3; ++i) {
        laQuizLabels[i]->move(laQuizLabels[i]->x(), 68);
        cobQuizCombos[i]->move(cobQuizCombos[i]->x(), 64);
    }
    edRegion->move(edRegion->x(), 64);
    for (int i = 0; i < 5; ++i) {
        cbCountries[i]->move(10 + 175 * i, 152);
    }
    edEval->move(edEval->x(), 190);
    btQuestion->move(btQuestion->x(), 232);
    btCancel->move(btCancel->x(), 232);
    pLayout =
        std::make_unique<TWindowLayout>(*this, *static_cast<QScrollArea*>(centralWidget()),
                                        *pMapPanel, *tvMountains, [this] { return MapShown(); });
    resize(width(), pLayout->WindowHeight(mOptionsMap->Checked()));
    KeepOnScreen(*this);
    FitMapPanel();

    // Each file that cannot be read is reported; the continent data are read even when the
    // mountains failed, so that the user learns of every broken file at once. The program's
    // start has read them while Qt started.
    TWindowData data = TakeWindowData(DataFolder());
    const bool goOn =
        ReadReported([&] {
            aMountains = std::move(data.Mountains);
            Rethrow(data.MountainsError);
        }) &&
        ReadReported([&] {
            aContinents = data.Continents;
            aWorldLimits = data.WorldLimits;
            Rethrow(data.ContinentsError);
        }) &&
        ReadReported([&] {
            // A file that does not read leaves every name as written.
            aCountryCodes = std::move(data.CountryCodes);
            Rethrow(data.CountryCodesError);
        }) &&
        ReadReported([&] {
            Rethrow(data.WorldError);
            pMapPanel->SetWorld(std::move(data.World), DataFolder());
        }) &&
        ReadReported([&] { Rethrow(data.MapCountryCodesError); }) &&
        ReadReported([&] { pMapPanel->PlaceSummits(aMountains, data.Summits, data.SummitsError); });
    if (!goOn) {
        return;
    }
    // In the language the translations speak, which may have been chosen after the reading.
    aCountryNames = TCountryNames(aCountryCodes, StdStr(LanguageInUse()));
    pMapPanel->NameCountries(data.MapCountryCodes, StdStr(LanguageInUse()));
    Randomize(QDateTime::currentMSecsSinceEpoch());
    SetUpKeptQuiz();
    OpenStoreWhenShown();
}
