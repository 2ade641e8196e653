#include "widgets/Colours.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace velmora {

namespace {

// Light text on a dark ground, in the window's colours or the boxes'.
bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness() ||
           palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

class LightPaletteOnDarkDesktop : public QObject {
public:
    explicit LightPaletteOnDarkDesktop(QWidget* window)
        : QObject(window)
        , m_window(window)
        , m_own(window->palette()) {
        // The menus are windows of their own: they take the window's palette only when told to.
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isWindow())
                child->setAttribute(Qt::WA_WindowPropagation);
        }
        window->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Posted to every window when the desktop's palette changes.
        if (watched == m_window && event->type() == QEvent::ApplicationPaletteChange)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() {
        if (!IsDark(QApplication::palette())) {
            m_window->setPalette(m_own);
            return;
        }
        // The window's own colours first, the light standard for the rest; every role is set, so
        // none of the desktop's shows through.
        QPalette light = m_own.resolve(m_window->style()->standardPalette());
        light.setResolveMask(~QPalette::ResolveMask(0));
        m_window->setPalette(light);
    }

    QWidget* m_window;
    QPalette m_own;
};

} // namespace

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void SetBackgroundColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void UseLightPaletteOnDarkDesktop(QWidget* window) {
    new LightPaletteOnDarkDesktop(window);
}

} // namespace velmora
