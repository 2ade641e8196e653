/*
 * Builds the program's fonts by family, size and style, and shrinks a label's font in
 * quarter-point steps until its text fits the label.
 */
#include "widgets/Fonts.h"

#include <QFontMetrics>
#include <QLabel>

namespace velmora {

namespace {

QFont MakeFont(const QString& family, qreal points, FontStyle style) {
    QFont font(family);
    // The hint picks a sans face when the family is not installed.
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

void ShrinkToFit(QLabel* label) {
    constexpr qreal Smallest = 6.0;
    constexpr qreal Step = 0.25;
    const QRect room = label->contentsRect();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const auto fits = [&](const QFont& font) {
        const QSize needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), flags, label->text()).size();
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    QFont font = label->font();
    // Stops at 6 points even if the text still does not fit; from 8.25 points that is at most nine
    // steps.
    while (!fits(font) && font.pointSizeF() - Step >= Smallest)
        font.setPointSizeF(font.pointSizeF() - Step);
    label->setFont(font);
}

} // namespace velmora
