/*
 * Out-of-line destructor, and the default message title from the branding name.
 */
#include "platform/Platform.h"

#include "platform/Branding.h"

namespace velmora {

Platform::~Platform() = default;

QString Platform::applicationTitle() {
    return QLatin1String(branding::Name);
}

} // namespace velmora
