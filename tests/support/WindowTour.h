#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QString>

#include <functional>

class QWidget;

namespace velmora::testing {

// One window as the user sees it, in one of its states ("details, Kua 3, Feng Shui Directions").
struct View {
    QString name;
    QWidget* window = nullptr;
};

// Builds every window of the program and shows each in every state that shows other texts: the
// main window with a long name entered and either offer in front; the details window of a person
// with a long name for every Kua number (so every element portrait and every colour line), on
// each of its pages; the report; the about window; the exit screen with each support message.
// visit runs while the view is shown and painted; the window goes once visit returns.
void VisitEveryView(const std::function<void(const View&)>& visit);

// A text that a shown window draws.
struct ShownText {
    QString key; // stable within a view: the control's object path and what part of it
    QWidget* control = nullptr;
    QString text;         // as drawn, access-key marks removed
    QFont font;           // the font it is drawn in
    int flags = 0;        // Qt::Alignment and Qt::TextFlag values it is laid out with
    bool mustFit = false; // a caption laid out in a box of its own (labels, options, buttons...)
    bool enabled = true;
    QRect box;     // window coordinates: the room it is laid out in
    QRect space;   // the part of box that is seen
    QRegion drawn; // window coordinates: where its letters are painted
};

// Every text the window shows now: labels, buttons and options, frame captions, tab captions, menu
// bar entries, the current text of boxes and lists, and the report's text by colour. Controls that
// are hidden, covered by others or outside their container's visible area are left out.
QList<ShownText> ShownTexts(QWidget* window);

} // namespace velmora::testing
