#pragma once

namespace velmora {

// Sets up the look of the whole application once, after the application object exists and before
// any window is made: the program's style, and the application font that nearly every window sets
// for itself anyway (Verdana 8.25 points). A widget measures text in the application font before its
// window's font reaches it (a line edit does as it is made); with a font of its own the program
// would load the desktop's font for that alone. Message boxes, file dialogs and menus keep the
// desktop's font.
void UseProgramLook();

} // namespace velmora
