#pragma once

#include <QColor>

class QWidget;

namespace velmora {

// Every colour the windows paint with, each defined once and named for how it looks.
namespace colours {
inline constexpr QColor White{255, 255, 255};
inline constexpr QColor Black{0, 0, 0};
inline constexpr QColor Silver{192, 192, 192};
inline constexpr QColor Red{255, 0, 0};
inline constexpr QColor Maroon{128, 0, 0};
inline constexpr QColor Yellow{255, 255, 0};
inline constexpr QColor DarkOlive{64, 64, 0};
inline constexpr QColor Purple{128, 0, 128};
inline constexpr QColor Blue{0, 0, 255};
inline constexpr QColor MediumBlue{0, 0, 192};
inline constexpr QColor Navy{0, 0, 128};
inline constexpr QColor LightBlue{192, 192, 255};
} // namespace colours

// Sets a widget's text colour; with a background colour the widget also paints it.
void SetTextColour(QWidget* widget, const QColor& colour);
void SetBackgroundColour(QWidget* widget, const QColor& colour);

// The windows are drawn in fixed colours on light grounds. On a desktop whose palette is dark, a
// window (with its menus) draws with the style's standard light palette under its own fixed
// colours, so no fixed colour meets a desktop colour it was not chosen for and disabled entries
// stay grey; on a light desktop it keeps the desktop's palette. It follows the desktop when that
// changes. Call once the window has set its own colours.
void UseLightPaletteOnDarkDesktop(QWidget* window);

} // namespace velmora
