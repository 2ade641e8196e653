#include "app/CoBrand.h"

#include "platform/Platform.h"

#include <QWidget>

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
    return whole % 2 == 0 ? whole : whole + 1;
}

CoBrandChoice ChooseCoBrand(float r) {
    switch (CoBrandNumber(r)) {
    case 1:
    case 3:
    case 5:
        return CoBrandChoice::CoBrandInFront;
    case 2:
    case 4:
    case 6:
        return CoBrandChoice::FullBrandInFront;
    default:
        return CoBrandChoice::AsLaidOut;
    }
}

void CoBrand_Randomize(Platform& platform, QWidget& mainWindow) {
    const char* name = nullptr;
    switch (ChooseCoBrand(platform.nextRandom())) {
    case CoBrandChoice::CoBrandInFront:
        name = "lblCobrand";
        break;
    case CoBrandChoice::FullBrandInFront:
        name = "lblFullBrand";
        break;
    case CoBrandChoice::AsLaidOut:
        return;
    }
    if (auto* label = mainWindow.findChild<QWidget*>(QLatin1String(name)))
        label->raise();
}

} // namespace velmora
