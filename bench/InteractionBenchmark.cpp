// The program's windows in one process, driven as a user drives them: Proceed to the painted
// details window, Save to the painted report window, close it, Back to the painted main window.
// Prints the medians and 90th percentiles of each step, and the peak memory after cycle 50 and
// after the last cycle (windows are freed as they close, so memory must not keep growing).
//
//   velmora_bench_interaction [CYCLES] [LABEL]
#include "FirstPaintProbe.h"
#include "UserActions.h"

#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/ProgramSetup.h"
#include "platform/QtPlatform.h"
#include "ui/DetailsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using velmora::bench::Button;
using velmora::bench::FirstPaintProbe;
using velmora::bench::People;
using velmora::bench::Person;

struct Samples {
    std::vector<double> proceedMs;
    std::vector<double> reportMs;
    std::vector<double> backMs;
};

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Milliseconds(FirstPaintProbe::Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// One cycle after the other, each step started from the event loop as a click would be, so
// windows closed on the way are deleted as they are in a real run.
class Driver : public QObject {
public:
    Driver(velmora::Navigator& navigator, int cycles, int warmUp)
        : m_navigator(navigator)
        , m_cycles(cycles)
        , m_warmUp(warmUp) {}

    void start() {
        m_probe.expect(QStringLiteral("frmMain"), [this] { proceed(); });
        m_navigator.showMainWindow();
    }

    const Samples& samples() const { return m_samples; }
    double peakAt50() const { return m_peakAt50; }
    double peakAtEnd() const { return m_peakAtEnd; }

private:
    void proceed() {
        const Person& person = People[static_cast<std::size_t>(m_cycle) % People.size()];
        velmora::MainWindow* main = m_navigator.mainWindow();
        main->setEntries(QString::fromUtf8(person.name), person.male, QLatin1String(person.month),
                         QLatin1String(person.day), QLatin1String(person.year));
        m_probe.expect(QStringLiteral("frmFengShuiDetails"), [this] {
            record(m_samples.proceedMs);
            QTimer::singleShot(0, this, [this] { openReport(); });
        });
        m_started = FirstPaintProbe::Clock::now();
        Button(main, "cmdProceed")->click();
    }

    void openReport() {
        m_probe.expect(QStringLiteral("frmSave"), [this] {
            record(m_samples.reportMs);
            if (QWidget* report = QApplication::activeModalWidget())
                report->close();
        });
        m_started = FirstPaintProbe::Clock::now();
        // Returns once the modal report window has painted and been closed.
        Button(m_navigator.detailsWindow(), "cmdPrint")->click();
        QTimer::singleShot(0, this, [this] { back(); });
    }

    void back() {
        m_probe.expect(QStringLiteral("frmMain"), [this] {
            record(m_samples.backMs);
            ++m_cycle;
            if (m_cycle == 50)
                m_peakAt50 = PeakMiB();
            if (m_cycle == m_cycles) {
                m_peakAtEnd = PeakMiB();
                QCoreApplication::quit();
                return;
            }
            proceed();
        });
        m_started = FirstPaintProbe::Clock::now();
        Button(m_navigator.detailsWindow(), "cmdBack")->click();
    }

    void record(std::vector<double>& series) {
        const double elapsed = Milliseconds(FirstPaintProbe::Clock::now() - m_started);
        if (m_cycle >= m_warmUp)
            series.push_back(elapsed);
    }

    velmora::Navigator& m_navigator;
    FirstPaintProbe m_probe;
    int m_cycles;
    int m_warmUp;
    int m_cycle = 0;
    FirstPaintProbe::Clock::time_point m_started;
    Samples m_samples;
    double m_peakAt50 = 0;
    double m_peakAtEnd = 0;
};

// The targets hold for the offscreen platform; a real X server adds its own round trips.
void PrintStep(const char* step, const char* label, const std::vector<double>& series) {
    const double median = Percentile(series, 0.5);
    const bool targeted = std::strcmp(label, "offscreen") == 0;
    std::printf("| %s, %s (%zu repetitions) | median %.2f ms, p90 %.2f ms | | %s | %s |\n", step, label, series.size(),
                median, Percentile(series, 0.9), targeted ? "median < 10 ms" : "",
                targeted ? (median < 10 ? "yes" : "NO") : "");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const velmora::ProgramSetup setup;
    const int cycles = argc > 1 ? std::max(60, std::atoi(argv[1])) : 500;
    const char* label = argc > 2 ? argv[2] : "offscreen";
    constexpr int WarmUp = 10; // the first cycles fill Qt's font and style caches

    velmora::QtPlatform platform;
    velmora::Navigator navigator(platform);
    Driver driver(navigator, cycles, WarmUp);
    QTimer::singleShot(0, &driver, [&driver] { driver.start(); });
    QApplication::exec();

    PrintStep("Proceed to painted details window", label, driver.samples().proceedMs);
    PrintStep("Save to painted report window", label, driver.samples().reportMs);
    PrintStep("Back to painted main window", label, driver.samples().backMs);
    const double growth = driver.peakAtEnd() - driver.peakAt50();
    std::printf(
        "| Peak memory after cycle 50 and %d, %s | %.1f MiB, %.1f MiB | growth %.2f MiB | growth <= 1 MiB | %s |\n",
        cycles, label, driver.peakAt50(), driver.peakAtEnd(), growth, growth <= 1.0 ? "yes" : "NO");
    return 0;
}
