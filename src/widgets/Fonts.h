#pragma once

#include <QFont>

class QLabel;

namespace velmora {

struct FontStyle {
    bool bold = false;
    bool underline = false;
};

// Fonts by family and point size; a missing family falls back to the system's sans font.
QFont Verdana(qreal points, FontStyle style = {});
QFont MsSansSerif(qreal points, FontStyle style = {});

// The fonts at hand may be wider than the ones the windows were laid out for. A label whose text
// would be cut off keeps its place and size, and its font shrinks just enough for the text to fit:
// one line by its width, a wrapped text by its height. A text that fits is left as it is.
void ShrinkToFit(QLabel* label);

} // namespace velmora
