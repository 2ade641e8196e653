#include "app/ApplicationIdentity.h"

#include "platform/Branding.h"
#include "platform/WebLinks.h"
#include "widgets/WindowIcon.h"

#include <QGuiApplication>

namespace velmora {

void SetApplicationIdentity() {
    QGuiApplication::setOrganizationName(QStringLiteral("Velmora"));
    QGuiApplication::setApplicationName(QStringLiteral("Velmora"));
    QGuiApplication::setApplicationVersion(ApplicationVersion());
    QGuiApplication::setWindowIcon(ProgramWindowIcon());
    // Wayland compositors find the window's icon through the installed desktop entry's id.
    QGuiApplication::setDesktopFileName(QLatin1String(branding::AppId));
}

} // namespace velmora
