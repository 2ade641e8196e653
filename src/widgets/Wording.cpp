#include "widgets/Wording.h"

#include "platform/Branding.h"

#include <QCoreApplication>

#include <string_view>

namespace velmora {

namespace {

// project()'s description, where the translation tools see it.
constexpr std::string_view Description = QT_TRANSLATE_NOOP("velmora::Wording", "Feng Shui Kua number calculator");
static_assert(Description == branding::Description, "project() sets the description: change it here as well");

} // namespace

QString WindowCaption() {
    return QLatin1String(branding::Name) + QLatin1String(" v") + QLatin1String(branding::Version);
}

QString ProgramDescription() {
    return QCoreApplication::translate("velmora::Wording", branding::Description);
}

QString ForumTagline() {
    return QCoreApplication::translate("velmora::Wording", "The busiest Feng Shui forum on the Web");
}

QString VisitInvitation() {
    //: %1 is the host name of the main web site, www.velmora.example
    return QCoreApplication::translate("velmora::Wording", "Click Here To Visit %1 Now")
        .arg(QLatin1String(branding::MainSiteHost));
}

QString TaglineWithVisitInvitation() {
    //: The forum's tagline (%1) and the invitation to visit the main site (%2) on one line
    return QCoreApplication::translate("velmora::Wording", "%1. %2").arg(ForumTagline(), VisitInvitation());
}

QString CoBrandOffer() {
    // A label shows the ampersand once; the blanks are part of the offer's layout.
    return QCoreApplication::translate(
        "velmora::Wording",
        "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &  "
        "link here. See \"Help\" for details.    Click Here for more info on co-branding.");
}

QString FullBrandOffer() {
    return QCoreApplication::translate("velmora::Wording",
                                       "Home Business Opportunity. Start your own Internet business and make money "
                                       "online. Get this software fully branded for your website. Click here for "
                                       "more details.");
}

} // namespace velmora
