#pragma once

#include <QWidget>

class QTabWidget;

namespace velmora {

// A page of a tab control whose controls are placed relative to the tab control's top left
// corner, tab row included, so a page can be laid out with the same coordinates as the window
// whatever height the style gives the tab row. Put the controls on canvas().
class TabPage : public QWidget {
    Q_OBJECT

public:
    explicit TabPage(QTabWidget* tabs);

    QWidget* canvas() const { return m_canvas; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void alignCanvas();

    QTabWidget* m_tabs;
    QWidget* m_canvas;
};

} // namespace velmora
