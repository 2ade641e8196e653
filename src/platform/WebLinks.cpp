#include "platform/WebLinks.h"

#include "platform/Branding.h"
#include "platform/Platform.h"

namespace velmora {

namespace {

QString MainSite() {
    return QLatin1String("http://") + QLatin1String(branding::MainSiteHost);
}

QString HelpSite() {
    return QLatin1String("http://") + QLatin1String(branding::HelpSiteHost);
}

} // namespace

QString ApplicationVersion() {
    return QLatin1String(branding::Version);
}

QString WindowCaption() {
    return QLatin1String("Velmora v") + ApplicationVersion();
}

QString HomePageAddress() {
    return MainSite();
}

QString HelpPageAddress() {
    return MainSite() + QLatin1String("/velmora/velmora-help.html");
}

QString DownloadPageAddress() {
    return MainSite() + QLatin1String("/velmora/download-velmora.html");
}

QString DonatePageAddress() {
    return HelpSite() + QLatin1String("/donate.html");
}

QString CoBrandPageAddress() {
    return HelpSite() + QLatin1String("/co-brand.html");
}

QString FullBrandPageAddress() {
    return HelpSite() + QLatin1String("/fully-branded.html");
}

QString SoftwareFamilyPageAddress() {
    return MainSite() + QLatin1String("/orvessa");
}

QString ProductPageAddress() {
    return MainSite() + QLatin1String("/velmora/");
}

QString ReferralPageAddress() {
    return MainSite() + QLatin1String("/orvessa-refer-a-friend.php");
}

void OpenHomePage(Platform& platform) {
    platform.openUrl(HomePageAddress());
}

void OpenHelpPage(Platform& platform) {
    platform.openUrl(HelpPageAddress());
}

void OpenDownloadPage(Platform& platform) {
    platform.openUrl(DownloadPageAddress());
}

void OpenDonatePage(Platform& platform) {
    platform.openUrl(DonatePageAddress());
}

void OpenCoBrandPage(Platform& platform) {
    platform.openUrl(CoBrandPageAddress());
}

void OpenFullBrandPage(Platform& platform) {
    platform.openUrl(FullBrandPageAddress());
}

void OpenSoftwareFamilyPage(Platform& platform) {
    platform.openUrl(SoftwareFamilyPageAddress());
}

QString ForumTagline() {
    return QStringLiteral("The busiest Feng Shui forum on the Web");
}

QString VisitInvitation() {
    return QLatin1String("Click Here To Visit ") + QLatin1String(branding::MainSiteHost) + QLatin1String(" Now");
}

QString TaglineWithVisitInvitation() {
    return ForumTagline() + QLatin1String(". ") + VisitInvitation();
}

QString CoBrandOffer() {
    // A label shows the ampersand once; the blanks are part of the offer's layout.
    return QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
                          "site's name &  link here. See \"Help\" for details.    Click Here for more info on "
                          "co-branding.");
}

QString FullBrandOffer() {
    return QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. Get this "
                          "software fully branded for your website. Click here for more details.");
}

} // namespace velmora
