// The floor of the start-up benchmark: the least a Qt Widgets program with one line of text does
// to show its window. QApplication, a QMainWindow holding one QLabel, closed on its first paint;
// built with the same flags and run on the same platform as the program.
#include "FirstPaintProbe.h"
#include "ProcessClock.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("floor"));
    window.setCentralWidget(new QLabel(QStringLiteral("Floor"), &window));
    velmora::bench::FirstPaintProbe probe;
    probe.expect(QStringLiteral("floor"), [&window] {
        velmora::bench::ReportFirstPaint();
        window.close();
    });
    window.show();
    return QApplication::exec();
}
