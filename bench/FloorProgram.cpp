// The floor of the start-up benchmark: the least a Qt Widgets program does to show a window, one
// empty QWidget, closed on its first paint. Built a second time with VELMORA_FLOOR_TEXT, the window
// holds one label: the same plus what any window with text pays for the font system.
#include "FirstPaintProbe.h"
#include "ProcessClock.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
#ifdef VELMORA_FLOOR_TEXT
    QLabel window(QStringLiteral("Floor"));
#else
    QWidget window;
#endif
    window.setObjectName(QStringLiteral("floor"));
    velmora::bench::FirstPaintProbe probe;
    probe.expect(QStringLiteral("floor"), [&window] {
        velmora::bench::ReportFirstPaint();
        window.close();
    });
    window.show();
    return QApplication::exec();
}
