#include "widgets/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace velmora {

QPushButton* MakeButton(const QString& text, QWidget* parent, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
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
    for (QWidget* next : chain) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace velmora
