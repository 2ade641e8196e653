#include "ui/TabPage.h"

#include <QEvent>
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

bool TabPage::event(QEvent* event) {
    // The canvas is hidden and shown with its page, also while the window itself is hidden, so a
    // window drawn before it is shown (QWidget::render) shows its current page's controls.
    if (event->type() == QEvent::ShowToParent)
        m_canvas->show();
    else if (event->type() == QEvent::HideToParent)
        m_canvas->hide();
    return QWidget::event(event);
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
