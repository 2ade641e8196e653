/*
 * Paints the program's SVG icon in a fixed 32-pixel square at the top-left corner, over the
 * palette's Base colour, reading the resource again on each paint.
 */
#include "ui/ProgramIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace velmora {

namespace {

constexpr int IconPixels = 32;

} // namespace

ProgramIcon::ProgramIcon(QWidget* parent)
    : QWidget(parent) {
    // The paint fills the whole rect, so Qt need not clear it beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Program icon"));
}

void ProgramIcon::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    QSvgRenderer renderer(QStringLiteral(":/velmora.svg"));
    if (!renderer.isValid())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, IconPixels, IconPixels));
}

} // namespace velmora
