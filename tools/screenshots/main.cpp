// Pictures of the real windows for the README, drawn on the offscreen platform with a fixed
// person, locale and desktop, so running it again gives the same pictures until a window changes.
//   velmora_screenshots FOLDER [LOCALE]
// With a locale (zh_CN) the windows speak its language, and each picture's name ends in it:
// details-elements-zh_CN.png.

#include "ScreenshotPlatform.h"

#include "app/MainWindow.h"
#include "app/Translations.h"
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

// Shows the window as the user sees it (without the frame the window manager adds) and saves it as
// the picture name, followed by the suffix (the locale's).
bool Save(QWidget& window, const QDir& folder, const QString& name, const QString& suffix) {
    const QString fileName = name + suffix + QLatin1String(".png");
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
    // A text cursor that does not blink is drawn the same in every run.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2 && arguments.size() != 3) {
        QTextStream(stderr) << "usage: velmora_screenshots FOLDER [LOCALE]\n";
        return 2;
    }
    const QLocale locale =
        arguments.size() == 3 ? QLocale(arguments.at(2)) : QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(locale);
    const velmora::Translations translations(locale);
    QString suffix;
    if (arguments.size() == 3) {
        if (!translations.installed()) {
            QTextStream(stderr) << "no translation for " << arguments.at(2) << '\n';
            return 1;
        }
        suffix = QLatin1Char('-') + locale.name();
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
    saved &= Save(*main, folder, QStringLiteral("main-window"), suffix);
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
    const QStringList pages{QStringLiteral("details-elements"), QStringLiteral("details-directions"),
                            QStringLiteral("details-colours")};
    for (int page = 0; page < pages.size(); ++page) {
        tabs->setCurrentIndex(page);
        saved &= Save(*details, folder, pages.at(page), suffix);
    }

    velmora::ReportWindow report(platform, *reading);
    saved &= Save(report, folder, QStringLiteral("report"), suffix);

    velmora::AboutWindow about(platform);
    saved &= Save(about, folder, QStringLiteral("about"), suffix);

    const auto exitScreen = std::make_unique<velmora::ExitScreen>(platform);
    saved &= Save(*exitScreen, folder, QStringLiteral("exit-screen"), suffix);

    return saved ? 0 : 1;
}
