#include "platform/WebLinks.h"

#include "platform/Platform.h"

#include <cstddef>

namespace velmora {

namespace {

constexpr bool InPageOrder() {
    for (std::size_t index = 0; index < WebPageAddresses.size(); ++index) {
        if (WebPageAddresses[index].page != static_cast<WebPage>(index))
            return false;
    }
    return true;
}
static_assert(InPageOrder(), "one row per page, in the order of WebPage");

QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString PageAddress(WebPage page) {
    const WebPageAddress& address = WebPageAddresses.at(static_cast<std::size_t>(page));
    return QLatin1String("http://") + FromLatin1(address.host) + FromLatin1(address.path);
}

void OpenPage(Platform& platform, WebPage page) {
    platform.openUrl(PageAddress(page));
}

} // namespace velmora
