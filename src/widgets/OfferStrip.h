#pragma once

#include <QGroupBox>

namespace velmora {

class LinkLabel;
class Platform;

// The strip of the main, details and report windows that carries the two offers: co-branding
// (lblCobrand) and full branding (lblFullBrand). Both lie on the same rectangle of a frame without
// caption (fraFullBrand) and are opaque, so only the one in front is seen and clicked; each opens
// its own page.
class OfferStrip : public QGroupBox {
    Q_OBJECT

public:
    enum class Front { CoBrand, FullBrand };

    // Rectangles in twips: the frame within the window, the offers within the frame. The offer
    // named by front is laid out in front.
    OfferStrip(Platform& platform, const QRect& frameTwips, const QRect& offerTwips, Front front, QWidget* parent);

    void bringForward(Front front);

private:
    LinkLabel* makeOffer(const QString& text, const QString& address, const char* name, const QRect& twips);

    LinkLabel* m_coBrand;
    LinkLabel* m_fullBrand;
};

} // namespace velmora
