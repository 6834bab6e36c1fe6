#include "ui/toolkit/firstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "ui/toolkit/eventwatch.h"

void AfterFirstPaint(QWidget& window, std::function<void()> work) {
    // By the first turn of the event loop the program has shown its window.
    QTimer::singleShot(0, &window, [&window, work = std::move(work)] {
        QWindow* handle = window.windowHandle();
        if (!window.isVisible() || handle == nullptr || handle->isExposed()) {
            work();
            return;
        }
        // A widget's window paints as it handles its expose event, after the watch saw it.
        const auto watch = std::make_shared<TEventWatch*>(nullptr);
        *watch = &WatchEvents(
            *handle,
            [&window, handle, work, watch](QObject&, QEvent& event) {
                if (event.type() == QEvent::Expose && handle->isExposed() && *watch != nullptr) {
                    QTimer::singleShot(0, &window, work);
                    (*watch)->deleteLater();
                    *watch = nullptr;
                }
                return false;
            },
            &window);
    });
}
