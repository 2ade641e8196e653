// The floor of the start-up benchmark: the least a Qt Widgets program does to show a window, one
// empty QWidget, closed on its first paint.
#include "FirstPaintProbe.h"
#include "ProcessClock.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("floor"));
    velmora::bench::FirstPaintProbe probe;
    probe.expect(QStringLiteral("floor"), [&window] {
        velmora::bench::ReportFirstPaint();
        window.close();
    });
    window.show();
    return QApplication::exec();
}
