#pragma once

#include <QString>

namespace velmora {

// The texts that several windows show alike.
QString WindowCaption();      // the program's name and version, "Velmora v1.75"
QString ProgramDescription(); // project()'s one-line description, "Feng Shui Kua number calculator"
QString ForumTagline();
QString VisitInvitation();            // "Click Here To Visit <main host> Now"
QString TaglineWithVisitInvitation(); // the details window's one-line version of both
QString CoBrandOffer();
QString FullBrandOffer();

} // namespace velmora
