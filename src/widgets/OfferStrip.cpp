/*
 * Builds the offer frame and its two overlapping link labels, wires each to its web page, and
 * raises the chosen one to the front.
 */
#include "widgets/OfferStrip.h"

#include "platform/WebLinks.h"
#include "widgets/Colours.h"
#include "widgets/Fonts.h"
#include "widgets/LinkLabel.h"
#include "widgets/Twips.h"
#include "widgets/Wording.h"

namespace velmora {

// The members are made in their declaration order, co-brand first, so without bringForward the
// full-brand offer would lie on top. platform is captured by reference and must outlive the strip.
OfferStrip::OfferStrip(Platform& platform, const QRect& frameTwips, const QRect& offerTwips, Front front,
                       QWidget* parent)
    : QGroupBox(parent)
    , m_coBrand(makeOffer(CoBrandOffer(), CoBrandPageAddress(), "lblCobrand", offerTwips))
    , m_fullBrand(makeOffer(FullBrandOffer(), FullBrandPageAddress(), "lblFullBrand", offerTwips)) {
    setObjectName(QStringLiteral("fraFullBrand"));
    PlaceTwips(this, frameTwips.x(), frameTwips.y(), frameTwips.width(), frameTwips.height());
    connect(m_coBrand, &LinkLabel::clicked, this, [&platform] { OpenPage(platform, WebPage::CoBrand); });
    connect(m_fullBrand, &LinkLabel::clicked, this, [&platform] { OpenPage(platform, WebPage::FullBrand); });
    bringForward(front);
}

// raise() puts the offer last among the frame's children. That paints it over the other, and it is
// what LinkLabelAccessible reads to mark the one behind as invisible.
void OfferStrip::bringForward(Front front) {
    (front == Front::CoBrand ? m_coBrand : m_fullBrand)->raise();
}

LinkLabel* OfferStrip::makeOffer(const QString& text, const QString& address, const char* name, const QRect& twips) {
    auto* offer = new LinkLabel(text, this);
    offer->setObjectName(QLatin1String(name));
    offer->setAccessibleDescription(address);
    offer->setFont(Verdana(8.25, {.bold = true, .underline = true}));
    SetTextColour(offer, colours::Blue);
    offer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    offer->setWordWrap(true);
    // Opaque, so the offer in front hides the one behind it.
    offer->setAutoFillBackground(true);
    PlaceTwips(offer, twips.x(), twips.y(), twips.width(), twips.height());
    return offer;
}

} // namespace velmora
