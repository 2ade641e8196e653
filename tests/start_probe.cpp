// Starts the program as its executable does, through StartProgram and the real platform, and
// says on standard output what the user would see: "main window" and "details window" as they
// are shown, "message: TEXT" for each message box (which it then closes, as a user would), "ended"
// when the run ends without one. With "hold" first it keeps running once StartProgram is done,
// until killed. Further arguments are the program's own command line (a reading file).
#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/ProgramSetup.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

void Say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Reports the main and the details window the first time each is shown.
class ShowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto said = [&](const char* name, bool& seen, const char* line) {
                if (!seen && watched->objectName() == QLatin1String(name)) {
                    seen = true;
                    Say(QLatin1String(line));
                }
            };
            said("frmMain", m_mainSeen, "main window");
            said("frmFengShuiDetails", m_detailsSeen, "details window");
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_mainSeen = false;
    bool m_detailsSeen = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments = velmora::CommandLine::Decode(argc, argv);
    const bool hold = arguments.size() > 1 && arguments.at(1) == QLatin1String("hold");
    if (hold)
        arguments.removeAt(1);
    const velmora::CommandLine commandLine(arguments);
    QApplication application(argc, argv);
    const velmora::ProgramSetup setup;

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
    program.StartProgram(commandLine.readingFile());
    if (program.hasEnded()) {
        Say(QStringLiteral("ended"));
        return 0;
    }
    if (!hold)
        return 0;
    return QApplication::exec();
}
