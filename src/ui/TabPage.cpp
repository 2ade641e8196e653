#include "ui/TabPage.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QTabWidget>

namespace velmora {

TabPage::TabPage(QTabWidget* tabs)
    : QWidget(tabs)
    , m_tabs(tabs)
    , m_canvas(new QWidget(tabs)) {
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_canvas->hide();
}

void TabPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_canvas->setGeometry(m_tabs->rect());
}

void TabPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    m_canvas->setGeometry(m_tabs->rect());
    // Clicks between the controls, on the tabs above all, reach the tab control.
    m_canvas->setMask(m_canvas->childrenRegion());
    m_canvas->raise();
    m_canvas->show();
}

void TabPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        m_canvas->hide();
}

} // namespace velmora
