#pragma once

#include "platform/Branding.h"

#include <QString>

#include <array>
#include <string_view>

namespace velmora {

class Platform;

// The vendor's pages that the program opens or names.
enum class WebPage { Home, Help, Download, Donate, CoBrand, FullBrand, SoftwareFamily, Product, Referral };

struct WebPageAddress {
    WebPage page;
    std::string_view host; // one of the two hosts set at configure time
    std::string_view path;
};

// In the order of WebPage. Every address is the build's scheme (http unless a distributor chose
// https), "://", the host, then the path.
// clang-format off
inline constexpr std::array<WebPageAddress, 9> WebPageAddresses{{
    {WebPage::Home,           branding::MainSiteHost, ""},
    {WebPage::Help,           branding::MainSiteHost, "/velmora/velmora-help.html"},
    {WebPage::Download,       branding::MainSiteHost, "/velmora/download-velmora.html"},
    {WebPage::Donate,         branding::HelpSiteHost, "/donate.html"},
    {WebPage::CoBrand,        branding::HelpSiteHost, "/co-brand.html"},
    {WebPage::FullBrand,      branding::HelpSiteHost, "/fully-branded.html"},
    {WebPage::SoftwareFamily, branding::MainSiteHost, "/orvessa"},
    {WebPage::Product,        branding::MainSiteHost, "/velmora/"},  // the product's own folder
    {WebPage::Referral,       branding::MainSiteHost, "/orvessa-refer-a-friend.php"}, // without its query
}};
// clang-format on

QString PageAddress(WebPage page);

// Opens the page in the user's browser; a page that cannot be opened is not reported.
void OpenPage(Platform& platform, WebPage page);

// What a web address shown as text opens: an http:// or https:// address as shown, a "www." address
// with "http://" in front. Empty for every other scheme, for an address without a host and for one
// that does not parse strictly: such a text is no link and opens nothing.
QString WebAddressTarget(const QString& shown);

inline QString HomePageAddress() {
    return PageAddress(WebPage::Home);
}
inline QString HelpPageAddress() {
    return PageAddress(WebPage::Help);
}
inline QString DownloadPageAddress() {
    return PageAddress(WebPage::Download);
}
inline QString DonatePageAddress() {
    return PageAddress(WebPage::Donate);
}
inline QString CoBrandPageAddress() {
    return PageAddress(WebPage::CoBrand);
}
inline QString FullBrandPageAddress() {
    return PageAddress(WebPage::FullBrand);
}
inline QString SoftwareFamilyPageAddress() {
    return PageAddress(WebPage::SoftwareFamily);
}
inline QString ProductPageAddress() {
    return PageAddress(WebPage::Product);
}
inline QString ReferralPageAddress() {
    return PageAddress(WebPage::Referral);
}

} // namespace velmora
