#include "widgets/WindowIcon.h"

namespace velmora {

QIcon ProgramWindowIcon() {
    // Never destroyed: an icon must not outlive the application object, and this one lives as
    // long as the process.
    static const QIcon* const icon = new QIcon(QStringLiteral(":/velmora.svg"));
    return *icon;
}

} // namespace velmora
