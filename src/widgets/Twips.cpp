#include "widgets/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace velmora {

QRect TwipsRect(int left, int top, int width, int height) {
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
    const int left = label->alignment() & Qt::AlignHCenter ? box.left() + (box.width() - text.width()) / 2 : box.left();
    label->setGeometry(QRect(QPoint(left, box.top()), text));
}

void PlaceTwipsFitToText(QLabel* label, int left, int top, int width, int height) {
    FitToText(label, TwipsRect(left, top, width, height));
}

void CentreOnScreen(QWidget* window) {
    // A dialog opens on the screen of the window it belongs to.
    const QWidget* anchor = window->parentWidget() ? window->parentWidget()->window() : window;
    const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace velmora
