#pragma once

#include <QString>

namespace velmora {

class Platform;

// The program's name, version and window caption.
QString ApplicationVersion();
QString WindowCaption(); // "Velmora v1.75"

// Addresses of the vendor's pages, built from the two configured hosts.
QString HomePageAddress(); // the main site's root, no path
QString HelpPageAddress();
QString DownloadPageAddress();
QString DonatePageAddress();
QString CoBrandPageAddress();
QString FullBrandPageAddress();
QString SoftwareFamilyPageAddress();
QString ProductPageAddress();  // the product's own folder on the main site
QString ReferralPageAddress(); // the refer-a-friend page, without its query

// Each opens one page in the user's browser; a page that cannot be opened is not reported.
void OpenHomePage(Platform& platform);
void OpenHelpPage(Platform& platform);
void OpenDownloadPage(Platform& platform);
void OpenDonatePage(Platform& platform);
void OpenCoBrandPage(Platform& platform);
void OpenFullBrandPage(Platform& platform);
void OpenSoftwareFamilyPage(Platform& platform);

// The wording of the link labels that several windows share.
QString ForumTagline();
QString VisitInvitation();            // "Click Here To Visit <main host> Now"
QString TaglineWithVisitInvitation(); // the details window's one-line version of both
QString CoBrandOffer();
QString FullBrandOffer();

} // namespace velmora
