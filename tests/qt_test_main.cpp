// Test runner for the tests that need real Qt widgets: they run on the offscreen platform, on a
// screen of a common desktop's size (Qt's own offscreen screen is only 800 x 800, smaller than
// the main window), or on the screen that ALTIQUEST_TEST_SCREEN describes.
//
// Each test has a home of its own (private_home.h): what the program keeps, its settings and
// its progress, would otherwise leak from one test into the next and into the real home.
//
// The tests speak English, as the program does under an English or C locale, whatever the
// locale they run under: the program's English translation gives the plural forms.
#include <gtest/gtest.h>
#include <QApplication>

#include "i18n/translations.h"
#include "private_home.h"

int main(int argc, char* argv[]) {
    QByteArray screen = qgetenv("ALTIQUEST_TEST_SCREEN");
    if (screen.isEmpty()) {
        screen = ALTIQUEST_OFFSCREEN_SCREEN;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
    // As the program names itself, so that its folders are found where the program's are.
    QCoreApplication::setApplicationName(QStringLiteral("Altiquest"));
    QCoreApplication::setOrganizationName(QString());
    QApplication application(argc, argv);
    InstallTranslations(application, QStringLiteral("en"));
    ::testing::InitGoogleTest(&argc, argv);
    PrivateHome::Install();
    return RUN_ALL_TESTS();
}
