#pragma once

#include <QPoint>

class QWidget;

namespace velmora {

class Platform;

// The two links at the top of the main and report windows: the forum's tagline (Label14) over the
// invitation to visit the main site, each centred on its laid-out box. Either opens the home page.
// The boxes' left and top corners are given in twips; the invitation is named as its window names it.
// Gives the pixel row below the header, where what follows it may start.
int AddForumHeader(Platform& platform, QWidget* window, QPoint taglineTwips, QPoint invitationTwips,
                   const char* invitationName);

} // namespace velmora
