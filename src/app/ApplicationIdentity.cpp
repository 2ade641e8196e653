#include "app/ApplicationIdentity.h"

#include "platform/Branding.h"

#include <QGuiApplication>

namespace velmora {

void SetApplicationIdentity() {
    QGuiApplication::setOrganizationName(QLatin1String(branding::Name));
    QGuiApplication::setApplicationName(QLatin1String(branding::Name));
    QGuiApplication::setApplicationVersion(QLatin1String(branding::Version));
    // Wayland compositors find the window's icon through the installed desktop entry's id.
    QGuiApplication::setDesktopFileName(QLatin1String(branding::AppId));
}

} // namespace velmora
