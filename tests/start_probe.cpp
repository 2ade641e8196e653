// Starts the program as its executable does, through StartProgram and the real platform, and
// says on standard output what the user would see: "main window" once the main window is shown,
// "message: TEXT" for each message box (which it then closes, as a user would), "ended" when the
// run ends without one. With "hold" it keeps running once its main window is up, until killed.
#include "app/ApplicationIdentity.h"
#include "app/Program.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

void Say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Reports the main window once it is shown.
class ShowWatcher : public QObject {
public:
    using QObject::QObject;
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen && event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmMain")) {
            seen = true;
            Say(QStringLiteral("main window"));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velmora::SetApplicationIdentity();
    const bool hold = argc > 1 && std::strcmp(argv[1], "hold") == 0;

    ShowWatcher watcher;
    application.installEventFilter(&watcher);
    // Message boxes run their own event loop; this timer runs inside it too.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, &application, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Say(QStringLiteral("message: ") + box->text());
            box->reject();
        }
    });
    boxes.start(20);

    velmora::QtPlatform platform;
    velmora::Program program(platform);
    program.StartProgram();
    if (program.hasEnded()) {
        Say(QStringLiteral("ended"));
        return 0;
    }
    if (!hold)
        return 0;
    return QApplication::exec();
}
