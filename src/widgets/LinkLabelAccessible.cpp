/*
 * Gives LinkLabel its accessibility interface. Factory hands Qt a LinkLabelAccessible for each
 * LinkLabel. That interface reports the Link role and the linked state, and falls back to the
 * label's text for its name. It offers one press action that calls LinkLabel::activate, and marks
 * the link invisible when an opaque later sibling covers it.
 */
#include "widgets/LinkLabelAccessible.h"

#include "widgets/LinkLabel.h"

namespace velmora {

LinkLabelAccessible::LinkLabelAccessible(LinkLabel* link)
    : QAccessibleWidget(link, QAccessible::Link) {}

QAccessibleInterface* LinkLabelAccessible::Factory(const QString& className, QObject* object) {
    // Qt passes the object's most derived class name, so a class derived from LinkLabel gets no
    // interface here.
    if (className != QLatin1String(LinkLabel::staticMetaObject.className()))
        return nullptr;
    auto* link = qobject_cast<LinkLabel*>(object);
    return link ? new LinkLabelAccessible(link) : nullptr;
}

LinkLabel* LinkLabelAccessible::link() const {
    return static_cast<LinkLabel*>(widget());
}

QString LinkLabelAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && link()->accessibleName().isEmpty())
        return link()->text();
    return QAccessibleWidget::text(kind);
}

bool LinkLabelAccessible::coveredBySibling() const {
    const QWidget* parent = link()->parentWidget();
    if (!parent)
        return false;
    // Children are stacked in the order of the list, the last one on top.
    const QObjectList& siblings = parent->children();
    // raise() moves a widget to the end of this list, so only siblings after the link can lie over
    // it. To count as a cover, a sibling must be shown, fill its background and wholly contain the
    // link's rectangle.
    for (qsizetype index = siblings.indexOf(link()) + 1; index < siblings.size(); ++index) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings.at(index));
        if (sibling && !sibling->isHidden() && sibling->autoFillBackground() &&
            sibling->geometry().contains(link()->geometry()))
            return true;
    }
    return false;
}

QAccessible::State LinkLabelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    if (coveredBySibling())
        state.invisible = true;
    return state;
}

QStringList LinkLabelAccessible::actionNames() const {
    return {pressAction()};
}

void LinkLabelAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction())
        link()->activate();
}

QStringList LinkLabelAccessible::keyBindingsForAction(const QString&) const {
    // Links are not in the Tab order; the keyboard reaches their pages through the menus.
    return {};
}

} // namespace velmora
