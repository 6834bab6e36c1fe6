// The floor of the start-up benchmark: a Qt main window with a menu bar and one label, shown,
// then the end.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Quiz"))->addAction(QStringLiteral("&Start"));
    window.setCentralWidget(new QLabel(QStringLiteral("Geography quiz")));
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
