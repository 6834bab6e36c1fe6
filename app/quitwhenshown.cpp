#include "app/quitwhenshown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/toolkit/eventwatch.h"

void QuitWhenShownIfAsked(QWidget& window) {
    if (qgetenv("ALTIQUEST_QUIT_WHEN_SHOWN") != "1" || !window.windowHandle()) {
        return;
    }
    QWindow* handle = window.windowHandle();
    if (handle->isExposed()) {
        QTimer::singleShot(0, &QCoreApplication::quit);
        return;
    }
    WatchEvents(*handle, [handle](QObject&, QEvent& event) {
        if (event.type() == QEvent::Expose && handle->isExposed()) {
            QCoreApplication::quit();
        }
        return false;
    });
}
