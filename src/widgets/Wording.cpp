#include "widgets/Wording.h"

#include "platform/Branding.h"

namespace velmora {

QString WindowCaption() {
    return QLatin1String(branding::Name) + QLatin1String(" v") + QLatin1String(branding::Version);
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
