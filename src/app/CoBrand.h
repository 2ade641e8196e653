#pragma once

#include "widgets/OfferStrip.h"

#include <optional>

namespace velmora {

class MainWindow;
class Platform;

// N = R * 6 + 1 in single precision, rounded to the nearest whole number with halves going to
// the even neighbour: 1, 3, 5 bring the co-branding offer forward, 2, 4, 6 the full-branding
// offer, 7 leaves the laid-out order (no offer).
int CoBrandNumber(float r);
std::optional<OfferStrip::Front> ChooseCoBrand(float r);

// Draws once from the platform's random source and brings the main window's offer forward
// accordingly. Called once per run, at start-up.
void CoBrand_Randomize(Platform& platform, MainWindow& mainWindow);

} // namespace velmora
