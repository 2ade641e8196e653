/*
 * Turns layouts given in twips into pixel geometry and centres windows, frame included, on a
 * screen. The rectangle and size helpers round each value on its own through TwipsToPixels, and
 * the placing helpers apply them, with FitToText and PlaceTwipsTallEnough adjusting the box to the
 * font at hand. CentreOnScreen picks a screen and centres the window with its own frame or, before
 * it has one, a frame borrowed from another visible window. It then leaves a FrameCentring filter
 * on the window, which centres it once more when a different frame appears and then deletes
 * itself.
 */
#include "widgets/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace velmora {

QRect TwipsRect(int left, int top, int width, int height) {
    // Each value rounds separately to the nearest pixel: 1440 twips gives (1440 + 7) / 15 = 96
    // pixels.
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

QSize TwipsSize(int width, int height) {
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void SetClientTwips(QWidget* window, int width, int height) {
    window->setFixedSize(TwipsSize(width, height));
}

void FitToText(QLabel* label, const QRect& box) {
    const QSize text = label->sizeHint();
    // A label narrower than the box gets equal room on both sides: a box at 10 and 100 wide with
    // text 60 wide gives left 30. Text wider than the box spills to the left of it, so 120 wide
    // gives left 0.
    const int left = label->alignment() & Qt::AlignHCenter ? box.left() + (box.width() - text.width()) / 2 : box.left();
    label->setGeometry(QRect(QPoint(left, box.top()), text));
}

void PlaceTwipsFitToText(QLabel* label, int left, int top, int width, int height) {
    FitToText(label, TwipsRect(left, top, width, height));
}

void PlaceTwipsTallEnough(QAbstractButton* button, int left, int top, int width, int height) {
    QRect box = TwipsRect(left, top, width, height);
    const int needed =
        button->fontMetrics().boundingRect(box, Qt::TextSingleLine | Qt::TextShowMnemonic, button->text()).height();
    if (needed > box.height()) {
        const int extra = needed - box.height();
        // The odd pixel goes below: an extra height of 5 moves the top up 2 and the bottom down 3.
        box.adjust(0, -(extra / 2), 0, extra - extra / 2);
    }
    button->setGeometry(box);
}

QPoint CentredFramePosition(const QRect& area, const QSize& client, const QMargins& frame) {
    const QSize whole = client.grownBy(frame);
    const QPoint centred(area.left() + (area.width() - whole.width()) / 2,
                         area.top() + (area.height() - whole.height()) / 2);
    // Only the top-left is clamped: an area 1000 high and a window 1200 high give a centred top of
    // -100, raised to the area's top.
    return {std::max(centred.x(), area.left()), std::max(centred.y(), area.top())};
}

namespace {

QMargins FrameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    // A window without a native handle has no frame yet and gets null margins.
    return handle ? handle->frameMargins() : QMargins();
}

// The frame the window system drew around another window of the program, if any is shown.
QMargins LikelyFrame(const QWidget* window) {
    // The first visible window with a known frame wins, in the order topLevelWidgets gives.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && !FrameOf(other).isNull())
            return FrameOf(other);
    }
    return {};
}

QScreen* ScreenToShowOn(const QWidget* window) {
    const QWidget* anchor = window;
    // A child window follows its parent's top-level window. Any other window follows the active
    // window, or itself when it is the active one. A screen-less anchor falls back to the primary
    // screen.
    if (window->parentWidget())
        anchor = window->parentWidget()->window();
    else if (const QWidget* active = QApplication::activeWindow(); active && active != window)
        anchor = active;
    return anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
}

// Centres the window again, once, when the window system reports a frame other than the one it
// was centred with.
class FrameCentring : public QObject {
public:
    // Parenting to the window destroys the filter with it if no new frame ever arrives.
    FrameCentring(QWidget* window, QScreen* screen, const QMargins& frame)
        : QObject(window)
        , m_window(window)
        , m_screen(screen)
        , m_frame(frame) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
            // No frame at all is one the window system has not drawn yet.
            const QMargins frame = FrameOf(m_window);
            // A frame equal to the one used means the first centring stands, and the filter stays
            // to watch further events. A screen that has gone leaves m_screen null, and then
            // nothing moves.
            if (!frame.isNull() && frame != m_frame && m_screen) {
                // Removed before moving, since the move sends another Move event to this filter.
                m_window->removeEventFilter(this);
                m_window->move(CentredFramePosition(m_screen->availableGeometry(), m_window->size(), frame));
                // Deleted later, because it is still running inside its own eventFilter.
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    QPointer<QScreen> m_screen;
    QMargins m_frame;
};

} // namespace

void CentreOnScreen(QWidget* window) {
    QScreen* screen = ScreenToShowOn(window);
    if (!screen)
        return;
    QMargins frame = FrameOf(window);
    if (frame.isNull())
        frame = LikelyFrame(window);
    // A window's position is that of its frame.
    window->move(CentredFramePosition(screen->availableGeometry(), window->size(), frame));
    new FrameCentring(window, screen, frame);
}

} // namespace velmora
