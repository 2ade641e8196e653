#pragma once

#include <QAccessibleWidget>

namespace velmora {

class LinkLabel;

// What assistive technology sees of a link label: a link named by its text, described by the
// address it opens (the label's accessible description), with a press action that opens it as a
// click does. A link that lies under an opaque sibling (the offer behind the one in front) is
// invisible, as it is on the screen.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* link);

    // Hands Qt the interface above for every LinkLabel; installed once, by the first link made.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    LinkLabel* link() const;
    bool coveredBySibling() const;
};

} // namespace velmora
