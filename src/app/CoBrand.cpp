/*
 * Turns one draw from the platform's random source into the offer the main window brings forward:
 * CoBrandNumber rounds it, ChooseCoBrand names the offer, and CoBrand_Randomize applies it.
 */
#include "app/CoBrand.h"

#include "app/MainWindow.h"
#include "platform/Platform.h"

#include <cmath>

namespace velmora {

int CoBrandNumber(float r) {
    // Single precision throughout, as the draw itself.
    const float scaled = r * 6.0f;
    const float n = scaled + 1.0f;
    // Halves go to the even neighbour, whatever the floating-point rounding mode.
    const float lower = std::floor(n);
    const float fraction = n - lower;
    const int whole = static_cast<int>(lower);
    if (fraction > 0.5f)
        return whole + 1;
    if (fraction < 0.5f)
        return whole;
    // Exact halves: r = 0.25 gives n = 2.5 and whole 2, so 2; r = 0.75 gives n = 5.5 and whole 5,
    // so 6.
    return whole % 2 == 0 ? whole : whole + 1;
}

std::optional<OfferStrip::Front> ChooseCoBrand(float r) {
    switch (CoBrandNumber(r)) {
    case 1:
    case 3:
    case 5:
        return OfferStrip::Front::CoBrand;
    case 2:
    case 4:
    case 6:
        return OfferStrip::Front::FullBrand;
    default:
        return std::nullopt;
    }
}

void CoBrand_Randomize(Platform& platform, MainWindow& mainWindow) {
    if (const auto front = ChooseCoBrand(platform.nextRandom()))
        mainWindow.offerStrip()->bringForward(*front);
}

} // namespace velmora
