#include "ui/TabPage.h"

#include <QTabWidget>

namespace velmora {

TabPage::TabPage(QTabWidget* tabs)
    : QWidget(tabs)
    , m_tabs(tabs)
    , m_canvas(new QWidget(this)) {
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_canvas->resize(tabs->size());
}

void TabPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    alignCanvas();
}

void TabPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    alignCanvas();
}

void TabPage::alignCanvas() {
    if (!m_tabs->isAncestorOf(this))
        return;
    m_canvas->setGeometry(QRect(-mapTo(m_tabs, QPoint()), m_tabs->size()));
}

} // namespace velmora
