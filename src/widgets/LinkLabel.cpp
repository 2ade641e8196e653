#include "widgets/LinkLabel.h"

#include "widgets/LinkLabelAccessible.h"

#include <QAccessible>
#include <QMouseEvent>

namespace velmora {

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    // Before any interface of a link is asked for: Qt keeps the first one it made for a widget.
    static const bool accessibleAsLink = [] {
        QAccessible::installFactory(&LinkLabelAccessible::Factory);
        return true;
    }();
    Q_UNUSED(accessibleAsLink);
}

void LinkLabel::activate() {
    emit clicked();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace velmora
