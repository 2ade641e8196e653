/*
 * Builds named buttons, plain-text labels and non-editable drop-down lists, chains the Tab order,
 * and keeps an exclusive group's options to one Tab stop. OneTabStop is parented to the group, so
 * it is deleted with it; it reruns when an option loses the focus or an option is toggled, and
 * moves the TabFocus bit of each option's focus policy.
 */
#include "widgets/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

// Gives the Tab key's stop to the chosen option (or the first) whenever the focus is outside the
// group. While an option has the focus, Qt makes that one the stop, and leaving it is what calls
// for the rule again.
class OneTabStop : public QObject {
public:
    explicit OneTabStop(QButtonGroup* group)
        : QObject(group)
        , m_group(group) {
        // Only the options already in the group get the FocusOut filter.
        for (QAbstractButton* option : group->buttons())
            option->installEventFilter(this);
        connect(group, &QButtonGroup::buttonToggled, this, &OneTabStop::apply);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() {
        const QList<QAbstractButton*> options = m_group->buttons();
        // While the focus sits on an option, Qt's own handling decides; an empty group has no stop
        // to give.
        if (options.isEmpty() || options.contains(QApplication::focusWidget()))
            return;
        const QAbstractButton* stop = m_group->checkedButton() ? m_group->checkedButton() : options.first();
        for (QAbstractButton* option : options) {
            const Qt::FocusPolicy policy = option->focusPolicy();
            // Only the TabFocus bit changes: an option with Qt::StrongFocus that is not the stop
            // keeps ClickFocus, so a click still focuses it while Tab passes it by.
            option->setFocusPolicy(option == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                  : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    }

    QButtonGroup* m_group;
};

} // namespace

QPushButton* MakeButton(const QString& text, QWidget* parent, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Both flags are cleared: in a dialog an auto-default button becomes the default when it takes
    // the focus, and Enter would then press it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel* MakeLabel(const QString& text, QWidget* parent, const char* name, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QFont& font) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setFont(font);
    list->setEditable(false);
    return list;
}

void SetFocusChain(std::initializer_list<QWidget*> chain) {
    QWidget* previous = nullptr;
    // Each widget is linked to the one before it: {a, b, c} gives setTabOrder(a, b), then
    // setTabOrder(b, c); a list of one widget or none links nothing.
    for (QWidget* next : chain) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void MakeOneTabStop(QButtonGroup* group) {
    new OneTabStop(group);
}

} // namespace velmora
