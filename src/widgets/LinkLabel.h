#pragma once

#include <QLabel>

namespace velmora {

// A label that works as a web link: pointing-hand pointer, and a click (press and release of the
// left button over it) emits clicked(). Assistive technology finds it as a link it can press
// (LinkLabelAccessible).
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // Opens the link as a click does: the press action of assistive technology.
    void activate();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace velmora
