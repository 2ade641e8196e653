// The first Proceed and the first report of a fresh process, the ones every user meets: the
// program's real start-up, then a pause after the main window's first paint, as a user needs to
// type a name and choose the date, then Proceed until the details window has painted and Save
// until the report window has painted. Reports both, and the CPU time the process used between
// its first paint and the click on Proceed (what it does while it waits for the user). Then Back,
// the same pause and the same person again: the second Proceed and report, after a pause as long,
// are what the first ones are measured against.
//
// The person is People[VELMORA_BENCH_ROUND % 12], so a series of runs meets every picture.
#include "FirstPaintProbe.h"
#include "ProcessClock.h"
#include "UserActions.h"

#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/Program.h"
#include "app/ProgramSetup.h"
#include "platform/QtPlatform.h"
#include "ui/DetailsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

using velmora::bench::Button;
using velmora::bench::FirstPaintProbe;

// Shorter than anyone takes to type a name after the window appears. VELMORA_BENCH_PAUSE_MS sets
// another pause: under valgrind, which runs the program fifty times slower, the program's work after
// its first paint needs seconds.
int UserPauseMs() {
    const char* pause = std::getenv("VELMORA_BENCH_PAUSE_MS");
    return pause ? std::atoi(pause) : 500;
}

class FirstUse : public QObject {
public:
    explicit FirstUse(velmora::Program& program)
        : m_program(program) {}

    void start() {
        m_program.StartProgram();
        // The main window paints once the event loop runs.
        m_probe.expect(QStringLiteral("frmMain"), [this] {
            velmora::bench::ReportFirstPaint();
            pauseThenProceed("idle_cpu_ns");
        });
    }

private:
    bool first() const { return m_round == 0; }

    // The main window has painted: the user's pause, then Proceed. Reports the CPU time the
    // process used during the pause.
    void pauseThenProceed(const char* figure) {
        m_cpuAtPaint = velmora::bench::ProcessCpuNs();
        QTimer::singleShot(UserPauseMs(), this, [this, figure] {
            velmora::bench::Report(figure, velmora::bench::ProcessCpuNs() - m_cpuAtPaint);
            proceed();
        });
    }

    void proceed() {
        const char* round = std::getenv("VELMORA_BENCH_ROUND");
        const auto& person = velmora::bench::People[static_cast<std::size_t>(round ? std::atoi(round) : 0) %
                                                    velmora::bench::People.size()];
        velmora::MainWindow* main = m_program.navigator().mainWindow();
        main->setEntries(QString::fromUtf8(person.name), person.male, QLatin1String(person.month),
                         QLatin1String(person.day), QLatin1String(person.year));
        m_probe.expect(QStringLiteral("frmFengShuiDetails"), [this] {
            velmora::bench::Report(first() ? "first_proceed_ns" : "second_proceed_ns",
                                   velmora::bench::SteadyNs() - m_started);
            QTimer::singleShot(0, this, [this] { openReport(); });
        });
        m_started = velmora::bench::SteadyNs();
        Button(main, "cmdProceed")->click();
    }

    void openReport() {
        m_probe.expect(QStringLiteral("frmSave"), [this] {
            velmora::bench::Report(first() ? "first_report_ns" : "second_report_ns",
                                   velmora::bench::SteadyNs() - m_started);
            if (QWidget* report = QApplication::activeModalWidget())
                report->close();
        });
        m_started = velmora::bench::SteadyNs();
        // Returns once the modal report window has painted and been closed.
        Button(m_program.navigator().detailsWindow(), "cmdPrint")->click();
        if (!first()) {
            m_program.ExitProgram();
            return;
        }
        ++m_round;
        m_probe.expect(QStringLiteral("frmMain"), [this] { pauseThenProceed("second_idle_cpu_ns"); });
        Button(m_program.navigator().detailsWindow(), "cmdBack")->click();
    }

    velmora::Program& m_program;
    FirstPaintProbe m_probe;
    long long m_cpuAtPaint = 0;
    long long m_started = 0;
    int m_round = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const velmora::ProgramSetup setup;

    velmora::QtPlatform platform;
    velmora::Program program(platform);
    FirstUse firstUse(program);
    firstUse.start();
    if (program.hasEnded())
        return 1; // another copy runs, or start-up was refused: no figure
    return QApplication::exec();
}
