#pragma once

#include <QWidget>

class QTabWidget;

namespace velmora {

// A page of a tab control whose controls are placed relative to the tab control's top left
// corner, tab row included, so a page is laid out with the same coordinates as the window, and
// its frames may reach up over the foot of the tab row as they are laid out. Put the controls on
// canvas(): it lies over the whole tab control, takes only the room of its controls, and is
// shown while its page is.
class TabPage : public QWidget {
    Q_OBJECT

public:
    explicit TabPage(QTabWidget* tabs);

    QWidget* canvas() const { return m_canvas; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTabWidget* m_tabs;
    QWidget* m_canvas;
};

} // namespace velmora
