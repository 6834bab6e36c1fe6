#pragma once

// Switches accessibility on as a screen reader on the bus would: without it Qt sends no events.
// Needs the platform's private headers (ALTIQUEST_HAS_QPA_ACCESSIBILITY); without them only
// the accessibility tree can be asked, and false is returned where no events will come.
#include <QAccessible>

#ifdef ALTIQUEST_HAS_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

inline bool SwitchAccessibilityOn() {
#ifdef ALTIQUEST_HAS_QPA_ACCESSIBILITY
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (platform) {
        platform->setActive(true);
    }
#endif
    QAccessible::setActive(true);
    return QAccessible::isActive();
}
