#pragma once

class QWidget;

namespace velmora {

class Platform;

// Which of the main window's two offers a draw brings to the front.
enum class CoBrandChoice { CoBrandInFront, FullBrandInFront, AsLaidOut };

// N = R * 6 + 1 in single precision, rounded to the nearest whole number with halves going to
// the even neighbour: 1, 3, 5 bring the co-branding offer forward, 2, 4, 6 the full-branding
// offer, 7 leaves the laid-out order.
int CoBrandNumber(float r);
CoBrandChoice ChooseCoBrand(float r);

// Draws once from the platform's random source and raises lblCobrand or lblFullBrand of the
// main window accordingly. Called once per run, at start-up.
void CoBrand_Randomize(Platform& platform, QWidget& mainWindow);

} // namespace velmora
