#pragma once

#include <QWidget>

namespace velmora {

// A picture box that shows the program icon, 32 by 32 pixels at its top-left corner on the
// window background colour. It is drawn from the vector picture at paint time, so it stays
// sharp on high-density screens.
class ProgramIcon : public QWidget {
    Q_OBJECT

public:
    explicit ProgramIcon(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
