/*
 * Gives a tab widget a tab bar whose tabs report a fixed height while keeping the width the style
 * computes for their captions.
 */
#include "ui/TabControl.h"

#include <QTabBar>

namespace velmora {

namespace {

class FixedHeightTabBar : public QTabBar {
public:
    FixedHeightTabBar(int height, QWidget* parent)
        : QTabBar(parent)
        , m_height(height) {}

protected:
    // Both hints are overridden, so the style's minimum cannot raise the row above the given
    // height.
    QSize tabSizeHint(int index) const override { return {QTabBar::tabSizeHint(index).width(), m_height}; }
    QSize minimumTabSizeHint(int index) const override {
        return {QTabBar::minimumTabSizeHint(index).width(), m_height};
    }

private:
    int m_height;
};

} // namespace

TabControl::TabControl(int tabRowHeight, QWidget* parent)
    : QTabWidget(parent) {
    // The bar is installed in the constructor, before any tab exists.
    auto* bar = new FixedHeightTabBar(tabRowHeight, this);
    // The name Qt gives its own tab row.
    bar->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    setTabBar(bar);
}

} // namespace velmora
