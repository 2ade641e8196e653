#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace velmora {

// The desktop's own style, with one change that only saves time: where the style is Qt 6.4's Fusion,
// a group box's frame comes from pixels held in memory, the very ones of the picture Fusion reads
// for it, placed where Fusion places it. Fusion reads that picture through Qt's image reader, which
// loads every image format plugin (and the libraries behind them) the first time a group box is
// painted.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool m_drawsGroupBoxFrames = false;
    mutable QPixmap m_groupBoxFrame; // made at the first frame, once for the whole application
};

} // namespace velmora
