#include "widgets/Fonts.h"

namespace velmora {

namespace {

QFont MakeFont(const QString& family, qreal points, FontStyle style) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

} // namespace

QFont Verdana(qreal points, FontStyle style) {
    return MakeFont(QStringLiteral("Verdana"), points, style);
}

QFont MsSansSerif(qreal points, FontStyle style) {
    return MakeFont(QStringLiteral("MS Sans Serif"), points, style);
}

} // namespace velmora
