/*
 * Turns WebPage values into full addresses from WebPageAddresses, opens them through Platform, and
 * decides whether text shown as a web address is a real link. PageAddress indexes the table by
 * enum value, and the compile-time check below keeps that indexing correct.
 */
#include "platform/WebLinks.h"

#include "platform/Platform.h"

#include <QUrl>

#include <cstddef>

namespace velmora {

namespace {

// Runs at compile time and returns true only if, for every row, row i names WebPage i.
constexpr bool InPageOrder() {
    for (std::size_t index = 0; index < WebPageAddresses.size(); ++index) {
        if (WebPageAddresses[index].page != static_cast<WebPage>(index))
            return false;
    }
    return true;
}
// Reordering or dropping a row stops the build instead of opening the wrong page.
static_assert(InPageOrder(), "one row per page, in the order of WebPage");

QString FromLatin1(std::string_view text) {
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString PageAddress(WebPage page) {
    // at() throws std::out_of_range for a value beyond the nine rows.
    const WebPageAddress& address = WebPageAddresses.at(static_cast<std::size_t>(page));
    // Example: WebPage::Help gives the scheme, "://", the main site host, then
    // "/velmora/velmora-help.html". Home's path is empty, so its address ends at the host.
    return QLatin1String(branding::UrlScheme) + QLatin1String("://") + FromLatin1(address.host) +
           FromLatin1(address.path);
}

void OpenPage(Platform& platform, WebPage page) {
    platform.openUrl(PageAddress(page));
}

QString WebAddressTarget(const QString& shown) {
    QString address = shown;
    if (shown.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        address = QLatin1String("http://") + shown;
    else if (!shown.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
             !shown.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return {};
    // Strict: an address Qt would have to repair is not the address the user saw.
    const QUrl url(address, QUrl::StrictMode);
    // An address that parses but names no host is rejected as well.
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return address;
}

} // namespace velmora
