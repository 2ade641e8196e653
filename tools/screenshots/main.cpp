// Pictures of the real windows for the README, drawn on the offscreen platform with a fixed
// person, locale and desktop, so running it again gives the same pictures until a window changes.
//   velmora_screenshots FOLDER

#include "ScreenshotPlatform.h"

#include "app/MainWindow.h"
#include "reckoning/KuaReading.h"
#include "report/ReportWindow.h"
#include "ui/AboutWindow.h"
#include "ui/DetailsWindow.h"
#include "ui/ExitScreen.h"
#include "widgets/ProgramLook.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QStyleHints>
#include <QTabWidget>
#include <QTextStream>

#include <memory>
#include <optional>

namespace {

// Shows the window as the user sees it (without the frame the window manager adds) and saves it.
bool Save(QWidget& window, const QDir& folder, const QString& fileName) {
    window.show();
    QCoreApplication::processEvents();
    const QPixmap picture = window.grab();
    window.hide();
    const QString path = folder.filePath(fileName);
    if (picture.isNull() || !picture.save(path, "PNG")) {
        QTextStream(stderr) << "could not write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Never a window on the user's screen, whatever the desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    velmora::UseProgramLook();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A text cursor that does not blink is drawn the same in every run.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: velmora_screenshots FOLDER\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "could not create " << folder.path() << '\n';
        return 1;
    }

    velmora::ScreenshotPlatform platform;
    bool saved = true;

    // The person is entered as a user would, and Proceed works out the reading.
    const auto main = std::make_unique<velmora::MainWindow>(platform);
    main->setEntries(QStringLiteral("Mary Smith"), false, QStringLiteral("January"), QStringLiteral("15"),
                     QStringLiteral("1970"));
    saved &= Save(*main, folder, QStringLiteral("main-window.png"));
    std::optional<velmora::KuaReading> reading;
    QObject::connect(main.get(), &velmora::MainWindow::readingReady, main.get(),
                     [&reading](const velmora::KuaReading& ready) { reading = ready; });
    main->proceed();
    if (!reading) {
        QTextStream(stderr) << "Proceed refused the person\n";
        return 1;
    }

    const auto details = std::make_unique<velmora::DetailsWindow>(platform, *reading);
    auto* tabs = details->findChild<QTabWidget*>(QStringLiteral("SSTab"));
    const QStringList pages{QStringLiteral("details-elements.png"), QStringLiteral("details-directions.png"),
                            QStringLiteral("details-colours.png")};
    for (int page = 0; page < pages.size(); ++page) {
        tabs->setCurrentIndex(page);
        saved &= Save(*details, folder, pages.at(page));
    }

    velmora::ReportWindow report(platform, *reading);
    saved &= Save(report, folder, QStringLiteral("report.png"));

    velmora::AboutWindow about(platform);
    saved &= Save(about, folder, QStringLiteral("about.png"));

    const auto exitScreen = std::make_unique<velmora::ExitScreen>(platform);
    saved &= Save(*exitScreen, folder, QStringLiteral("exit-screen.png"));

    return saved ? 0 : 1;
}
