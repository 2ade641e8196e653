#include "widgets/ProgramStyle.h"

#include <QGroupBox>
#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QStyleOption>
#include <QVersionNumber>
#include <qdrawutil.h>

#include <array>
#include <cstdint>

namespace velmora {

namespace {

// Fusion's group-box frame, a rounded grey line with a faint shade inside: the corners, six by six
// pixels (ARGB), around the middle row and column, which Fusion's picture repeats to its full size of
// 98 by 38 pixels. The top row and the left column stay clear. Made at the picture's full size, the
// frame is stretched to every group box exactly as the picture is, whatever the scaling.
constexpr int FrameSide = 13;
constexpr int FrameCorner = 6;
constexpr int PictureWidth = 98;
constexpr int PictureHeight = 38;
// Fusion leaves this much room above the frame, and room for the caption unless there is none.
constexpr int FrameTopMargin = 3;
// clang-format off
constexpr std::array<std::uint32_t, FrameSide * FrameSide> FramePixels{
    0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff,
    0x00ffffff, 0x0d272727, 0x345d5d5d, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x37666666, 0x0c151515,
    0x00ffffff, 0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, 0x07000000, 0x07000000, 0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b,
    0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c,
    0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575,
    0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c,
    0x00ffffff, 0x355b5b5b, 0x1e5e5e5e, 0x0a000000, 0x08000000, 0x07000000, 0x07000000, 0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1f5a5a5a, 0x39626262,
    0x00ffffff, 0x0c151515, 0x37666666, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x345d5d5d, 0x0d272727,
};
// clang-format on

// The row or column of the table that a pixel of the full picture repeats.
int TableIndex(int position, int length) {
    if (position < FrameCorner)
        return position;
    if (position >= length - FrameCorner)
        return position - (length - FrameSide);
    return FrameCorner;
}

QPixmap GroupBoxFrame() {
    QImage image(PictureWidth, PictureHeight, QImage::Format_ARGB32);
    for (int y = 0; y < PictureHeight; ++y) {
        const int row = TableIndex(y, PictureHeight);
        for (int x = 0; x < PictureWidth; ++x)
            image.setPixel(x, y, FramePixels[static_cast<std::size_t>(row * FrameSide + TableIndex(x, PictureWidth))]);
    }
    return QPixmap::fromImage(image);
}

} // namespace

ProgramStyle::ProgramStyle() {
    // Where the frame sits was measured against Fusion of Qt 6.4; other versions draw it themselves.
    const QVersionNumber qt = QLibraryInfo::version();
    m_drawsGroupBoxFrames =
        qt.majorVersion() == 6 && qt.minorVersion() == 4 && baseStyle()->name() == QLatin1String("fusion");
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameGroupBox && m_drawsGroupBoxFrames) {
        if (m_groupBoxFrame.isNull())
            m_groupBoxFrame = GroupBoxFrame();
        int topMargin = FrameTopMargin;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            topMargin += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0),
                          QMargins(FrameCorner, FrameCorner, FrameCorner, FrameCorner), m_groupBoxFrame);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace velmora
