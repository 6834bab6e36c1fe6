// The quiz controls of the main window, where the layout places them.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>

#include "quiz/countries.h"
#include "quiz/elevations.h"
#include "quiz/newquiz.h"
#include "quiz/regions.h"
#include "ui/main/explorer.h"
#include "ui/main/mainkeys.h"
#include "ui/main/mappanel.h"
#include "ui/main/montara.h"
#include "ui/main/screenreader.h"
#include "ui/map/mapview.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/checkbox.h"
#include "ui/toolkit/combobox.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"
#include "ui/toolkit/screenplace.h"
#include "ui/toolkit/wholeline.h"

namespace {

QFont PixelFont(int pixelSize) {
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

template <class TWidget>
TWidget* Place(TWidget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A label is at least as wide as its text, whatever the font's metrics.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                 int width, int height) {
    auto* label = Place(new QLabel(text, parent), name, left, top, width, height);
    label->resize(std::max(width, label->sizeHint().width()), height);
    return label;
}

// A label grown for its text would run into the control on its right; it moves left instead.
void KeepClearOf(QLabel& label, const QWidget& control) {
    constexpr int Gap = 8;
    const int overlap = label.geometry().right() + 1 + Gap - control.x();
    if (overlap > 0) {
        label.move(label.x() - overlap, label.y());
    }
}

// The system's fixed-pitch font at the width of the 17 px Consolas the layout was drawn for.
QFont FixedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(16);
    return font;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& accessibleName, int left,
                   int top, int width, int height) {
    auto* edit = Place(new QLineEdit(parent), name, left, top, width, height);
    edit->setAccessibleName(accessibleName);
    return edit;
}

QComboBox* NewCombo(QWidget* parent, const char* name, const QString& accessibleName, int left,
                    int top, int width, int height) {
    auto* combo = Place(new QComboBox(parent), name, left, top, width, height);
    combo->setAccessibleName(accessibleName);
    combo->setEditable(false);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Styles that open the list as a menu around the selected item (Fusion among them) ignore
    // the number of rows and fill the screen with a long list.
    KeepPopupToVisibleItems(*combo);
    combo->setMaxVisibleItems(20);
    return combo;
}

// The boxes stand 175 pixels apart; a longer name is cut short, clear of the next box.
constexpr int CountryBoxMaxWidth = 168;

// Captioned " Country 1" and so on, as the first countries question numbers them.
QCheckBox* NewCountryBox(QWidget* parent, const char* name, int number, int left, int top) {
    auto* box = Place(new TCheckBox(parent), name, left, top, 84, 23);
    box->setFont(PixelFont(13));
    box->setMaximumWidth(CountryBoxMaxWidth);
    ShowPlaceholder(
        *box, QStringLiteral(" ") +
                  QCoreApplication::translate("NewQuiz", "Country %1").arg(CountText(number)));
    return box;
}

void SetUpGrid(QTableWidget& grid) {
    grid.setColumnCount(2);
    grid.setRowCount(4);
    grid.setColumnWidth(0, 95);
    grid.setColumnWidth(1, 61);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setDefaultSectionSize(27);
    grid.verticalHeader()->setMinimumSectionSize(10);
    // The cells fill the grid inside its frame, leaving no empty strip below or beside them.
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setFont(FixedFont());
    grid.setTextElideMode(Qt::ElideNone);
    grid.setAccessibleName(QCoreApplication::translate("TfMontara", "Evaluation grid"));
    const QString titles[] = {
        //: A row head of the evaluation grid: the questions asked so far.
        QCoreApplication::translate("TfMontara", "Questions"),
        //: A row head of the evaluation grid: the answers that were right.
        QCoreApplication::translate("TfMontara", "Correct"),
        //: A row head of the evaluation grid: the answers that were false (a column head, not
        //: a verdict).
        QCoreApplication::translate("TfMontara", "False"),
        //: A row head of the evaluation grid: the rate of right answers in per cent.
        QCoreApplication::translate("TfMontara", "Success")};
    for (int row = 0; row < 4; ++row) {
        // Column 0 is the fixed title column: it looks like a header and cannot be selected.
        auto* title = new QTableWidgetItem(titles[row]);
        title->setFlags(Qt::ItemIsEnabled);
        title->setBackground(grid.palette().button());
        grid.setItem(row, 0, title);
        grid.setItem(row, 1, new QTableWidgetItem());
    }
}

}  // namespace

void TfMontara::CreateControls() {
    // The controls keep their places (or flow into two rows, windowlayout.h); on a screen too
    // small even for the two rows the client area scrolls, so that every control stays within
    // reach.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->resize(1152, TMapPanel::StripHeight);
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("clientScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(client);
    setCentralWidget(scroller);
    KeepFocusInView(*scroller);

    //: The quiz title until the first quiz is set up.
    stTitle = Place(new QLabel(tr("Geography quiz: World mountains - Mountain elevation."), client),
                    "stTitle", 168, 5, 816, 38);
    stTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = PixelFont(20);
    titleFont.setBold(true);
    stTitle->setFont(titleFont);

    //: The label of the field that names the mountain asked.
    Label1 = NewLabel(client, "Label1", tr("Mountain"), 10, 68, 74, 23);
    edName = NewEdit(client, "edName", tr("Mountain"), 93, 64, 250, 31);
    edName->setReadOnly(true);
    edName->setFocusPolicy(Qt::ClickFocus);
    laElevation = NewLabel(client, "laElevation", tr("Elevation"), 518, 68, 69, 23);
    // The elevation and range lists are wider than drawn first, for their longest items
    // ("between 10,828 and 11,483"), and the unit label moves aside.
    laUElevation = NewLabel(client, "laUElevation", UnitSymbol("m"), 878, 68, 15, 23);
    laRegion = NewLabel(client, "laRegion", tr("Mountain range/region"), 398, 104, 179, 23);
    edRegion = NewEdit(client, "edRegion", tr("Mountain range/region"), 591, 100, 266, 31);
    cobElevation = NewCombo(client, "cobElevation", tr("Elevation"), 601, 64, 272, 31);
    laContinent = NewLabel(client, "laContinent", tr("Continent"), 622, 140, 76, 23);
    cobContinent = NewCombo(client, "cobContinent", tr("Continent"), 713, 136, 154, 31);
    for (const std::string& continent : ContinentChoices()) {
        cobContinent->addItem(QStr(continent));
    }
    cobContinent->setCurrentIndex(0);
    cobRegion = NewCombo(client, "cobRegion", tr("Mountain range/region"), 591, 100, 284, 31);
    KeepClearOf(*laElevation, *cobElevation);
    KeepClearOf(*laRegion, *cobRegion);
    KeepClearOf(*laContinent, *cobContinent);

    //: The field of the verdict.
    edEval = NewEdit(client, "edEval", tr("Evaluation"), 10, 232, 857, 28);
    edEval->setReadOnly(true);
    edEval->setFocusPolicy(Qt::ClickFocus);
    edEval->setFont(PixelFont(15));
    edEval->setTextMargins(4, 0, 4, 0);  // the verdict's text clear of its coloured edge
    ReadWholeLine(*edEval);

    btQuestion = Place(new QPushButton(PhaseCaption(TPhase::Start), client), "btQuestion", 1050,
                       232, 94, 28);
    sgEval = Place(new QTableWidget(client), "sgEval", 984, 106, 160, 112);
    SetUpGrid(*sgEval);
    laEval = NewLabel(client, "laEval", EvaluationCaption(0, 0), 984, 64, 83, 23);
    QFont evalFont = PixelFont(17);
    evalFont.setUnderline(true);
    laEval->setFont(evalFont);
    // Right-aligned over the grid, growing to the left: room for "Evaluation (316/316):".
    constexpr int EvalLabelWidth = 192;
    laEval->setGeometry(sgEval->geometry().right() + 1 - EvalLabelWidth, 64, EvalLabelWidth, 23);
    laEval->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cbCountry1 = NewCountryBox(client, "cbCountry1", 1, 10, 152);
    cbCountry2 = NewCountryBox(client, "cbCountry2", 2, 181, 152);
    cbCountry3 = NewCountryBox(client, "cbCountry3", 3, 352, 152);
    cbCountry4 = NewCountryBox(client, "cbCountry4", 4, 10, 184);
    cbCountry5 = NewCountryBox(client, "cbCountry5", 5, 181, 184);
    laCountries = NewLabel(client, "laCountries", tr("Countries:"), 10, 120, 77, 23);
    //: The button that cancels the series running.
    btCancel = Place(new QPushButton(tr("Cancel"), client), "btCancel", 928, 232, 94, 28);

    connect(btQuestion, &QPushButton::clicked, this,
            [this] { Guarded([this] { btQuestionClick(btQuestion); }); });
    connect(btCancel, &QPushButton::clicked, this,
            [this] { Guarded([this] { btCancelClick(btCancel); }); });
    // A typed range is sent with Enter, as the main button would send it.
    connect(edRegion, &QLineEdit::returnPressed, btQuestion, &QPushButton::click);

    // Tab leaves the grid for the next control instead of walking its cells.
    sgEval->setTabKeyNavigation(false);
    QWidget* tabOrder[] = {edRegion,   cobElevation, cobContinent, cobRegion,
                           btQuestion, sgEval,       cbCountry1,   cbCountry2,
                           cbCountry3, cbCountry4,   cbCountry5,   btCancel};
    for (size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    pMapPanel = std::make_unique<TMapPanel>(*client, [this] { return MapShown(); });
    laFacts = &pMapPanel->Facts();
    pbMap = &pMapPanel->Map();
    setTabOrder(btCancel, pbMap);
    // Explore's search stands in the answer row, its table beside the map.
    pExplorer = std::make_unique<TExplorer>(*client, *pbMap, *edName, *laFacts);
    laSearch = &pExplorer->SearchLabel();
    edSearch = &pExplorer->Search();
    tvMountains = &pExplorer->Table();
    laSearch->setGeometry(518, 68, 60, 23);
    laSearch->resize(std::max(laSearch->width(), laSearch->sizeHint().width()), 23);
    edSearch->setGeometry(591, 64, 284, 31);
    KeepClearOf(*laSearch, *edSearch);
    setTabOrder(pbMap, edSearch);
    setTabOrder(edSearch, tvMountains);
    InstallMainKeys(*this);
    ConnectScreenReader(*this);
}
