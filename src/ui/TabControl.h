#pragma once

#include <QTabWidget>

namespace velmora {

// A tab control whose row of tabs has the height it is laid out with, whatever height the style
// would give it; the tabs keep the width of their captions.
class TabControl : public QTabWidget {
    Q_OBJECT

public:
    TabControl(int tabRowHeight, QWidget* parent);
};

} // namespace velmora
