#pragma once

#include <initializer_list>

class QButtonGroup;
class QComboBox;
class QFont;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace velmora {

// A named push button that Enter never presses: no window of the program has a default button
// but the about window's OK.
QPushButton* MakeButton(const QString& text, QWidget* parent, const char* name);

// A named caption in the given font, shown as plain text.
QLabel* MakeLabel(const QString& text, QWidget* parent, const char* name, const QFont& font);

// A named drop-down list to choose from, not to type in.
QComboBox* MakeList(QWidget* parent, const char* name, const QFont& font);

// Tab moves through the widgets in the order given, Shift+Tab back.
void SetFocusChain(std::initializer_list<QWidget*> chain);

// The options of an exclusive group are one stop of the Tab key: Tab and Shift+Tab land on the
// chosen option, or on the first while none is chosen; the arrow keys move between them. Qt's own
// rule would land on whichever option last had the focus.
void MakeOneTabStop(QButtonGroup* group);

} // namespace velmora
