#include "widgets/LinkLabel.h"

#include "widgets/LinkLabelAccessible.h"

#include <QAccessible>
#include <QMouseEvent>

namespace velmora {

namespace {

// Installed when the program loads, before any widget exists: Qt keeps the first interface it
// made for a widget, and an active screen reader asks for a label's while it is being built.
[[maybe_unused]] const bool AccessibleAsLink = [] {
    QAccessible::installFactory(&LinkLabelAccessible::Factory);
    return true;
}();

} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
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
