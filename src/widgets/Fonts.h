#pragma once

#include <QFont>

namespace velmora {

struct FontStyle {
    bool bold = false;
    bool underline = false;
};

// Fonts by family and point size; a missing family falls back to the system's sans font.
QFont Verdana(qreal points, FontStyle style = {});
QFont MsSansSerif(qreal points, FontStyle style = {});

} // namespace velmora
