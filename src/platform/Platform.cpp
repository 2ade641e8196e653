#include "platform/Platform.h"

namespace velmora {

Platform::~Platform() = default;

QString Platform::applicationTitle() {
    return QStringLiteral("Velmora");
}

} // namespace velmora
