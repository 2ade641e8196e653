#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QAbstractButton;
class QLabel;
class QWidget;

namespace velmora {

// Window geometry is laid out in twips, 1/1440 inch: 15 twips make one pixel at 96 dpi.
// Qt scales the pixels for high-DPI screens.
inline constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height);
QSize TwipsSize(int width, int height);

// Places a widget at Left, Top, Width, Height in twips within its parent.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);

// Fixes a window's client area to a size in twips.
void SetClientTwips(QWidget* window, int width, int height);

// A label sized to its text keeps the top of its laid-out box (in pixels). A centred label stays
// centred on the box, any other keeps the box's left edge, whatever width the text takes in the
// font at hand.
void FitToText(QLabel* label, const QRect& box);
void PlaceTwipsFitToText(QLabel* label, int left, int top, int width, int height);

// A button with a caption of one line (an option, say) keeps its box, unless the font at hand is
// taller than the one the window was laid out for (the fonts of Chinese are): then the box grows
// about its centre line to the caption's height.
void PlaceTwipsTallEnough(QAbstractButton* button, int left, int top, int width, int height);

// Where a window's frame goes so that the whole window, client area and frame, is centred in an
// area of the screen; a window larger than the area keeps its title bar in it.
QPoint CentredFramePosition(const QRect& area, const QSize& client, const QMargins& frame);

// Centres a window, frame included, on the screen's available area: a window that belongs to
// another on that one's screen, any other on the screen of the window the user works in (at
// start-up, its own). The frame is known for certain only once the window system has drawn it,
// under X11 after the window is shown: the window is centred now with the frame it will most
// likely get (that of the program's other windows) and once more when its own is known.
void CentreOnScreen(QWidget* window);

} // namespace velmora
