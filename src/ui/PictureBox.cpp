/*
 * Draws a named SVG picture from the program's resources, stretched over the whole widget. The
 * renderer is created on the first paint after each change and kept until the picture changes
 * again.
 */
#include "ui/PictureBox.h"

#include <QPainter>
#include <QSvgRenderer>

namespace velmora {

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent) {}

PictureBox::~PictureBox() = default;

void PictureBox::setPicture(const QString& stem, const QString& description) {
    m_picture = stem;
    // Dropping the renderer makes the next paint load the new stem.
    m_renderer.reset();
    setAccessibleName(description);
    update();
}

QString PictureBox::resourcePath(const QString& stem) {
    return QLatin1String(":/pictures/") + stem + QLatin1String(".svg");
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    if (m_picture.isEmpty())
        return;
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(resourcePath(m_picture));
    // A missing or unreadable resource leaves the box unpainted.
    if (!m_renderer->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
}

} // namespace velmora
