#pragma once

#include <QIcon>

namespace velmora {

// The program's icon, one object for every window (it is the application's). Copies share their
// pictures, so a window system that wants the icon drawn at several sizes (X11 does, for each new
// window) gets the pictures drawn the first time and reused after that.
QIcon ProgramWindowIcon();

} // namespace velmora
