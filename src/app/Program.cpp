#include "app/Program.h"

#include "app/AfterFirstPaint.h"
#include "app/CoBrand.h"
#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/UpdateReminder.h"
#include "platform/Branding.h"
#include "platform/Platform.h"
#include "ui/ExitScreen.h"
#include "widgets/WindowIcon.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <utility>

namespace velmora {

Program::Program(Platform& platform, QObject* parent)
    : QObject(parent)
    , m_platform(platform)
    , m_navigator(new Navigator(platform, this)) {
    connect(m_navigator, &Navigator::userClosedWindow, this, &Program::ShowExitScreen);
}

Program::~Program() {
    delete m_exitScreen.data();
}

void Program::StartProgram(const std::optional<QString>& readingFile) {
    // Between the main window's closing and the exit screen no window may be open, and the
    // program ends only through ExitProgram.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    if (!m_platform.claimSingleInstance()) {
        // The copy already running is left alone, not brought to the front. Its message is the
        // only window of this run.
        QGuiApplication::setWindowIcon(ProgramWindowIcon());
        m_platform.showMessage(nullptr, tr("Application is already running"), MessageIcon::Information);
        ExitProgram();
        return;
    }
    m_afterFirstPaint = new AfterFirstPaint(this);
    m_platform.seedRandomFromTimer();
    if constexpr (branding::UpdateReminder)
        UpdateReminder(m_platform);
    MainWindow* mainWindow = m_navigator->showMainWindow();
    // Only the first main window of a run gets a drawn offer; later ones keep the laid-out order.
    CoBrand_Randomize(m_platform, *mainWindow);
    if (readingFile)
        m_navigator->openReadingFile(*readingFile);
}

void Program::ShowExitScreen() {
    if (m_ended || m_exitScreen)
        return;
    auto* screen = new ExitScreen(m_platform);
    m_exitScreen = screen;
    connect(screen, &ExitScreen::closedByUser, this, &Program::ExitProgram);
    screen->show();
}

void Program::ExitProgram() {
    if (m_ended)
        return;
    // Set first: the windows closed below report their closing, and nothing may follow from it.
    m_ended = true;
    delete m_afterFirstPaint.data();
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : std::as_const(windows)) {
        if (window && window->isVisible())
            window->close();
    }
    emit ended();
    // Before the event loop runs (a second copy) there is none to end: main returns at once.
    // Asking a loop that is not running to end would make every later loop return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

} // namespace velmora
