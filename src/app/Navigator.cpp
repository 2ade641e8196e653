#include "app/Navigator.h"

#include "app/MainWindow.h"
#include "report/ReadingFileCommands.h"
#include "report/ReportWindow.h"
#include "ui/AboutWindow.h"
#include "ui/DetailsWindow.h"

namespace velmora {

Navigator::Navigator(Platform& platform, QObject* parent)
    : QObject(parent)
    , m_platform(platform) {}

Navigator::~Navigator() {
    // The windows have no parent; whatever is still open goes with the navigator, quietly.
    delete m_detailsWindow.data();
    delete m_mainWindow.data();
}

MainWindow* Navigator::showMainWindow() {
    auto* window = new MainWindow(m_platform);
    m_mainWindow = window;
    connectMainWindow(window);
    window->show();
    return window;
}

const KuaReading& Navigator::reading() const {
    return m_reading;
}

MainWindow* Navigator::mainWindow() const {
    return m_mainWindow.data();
}

DetailsWindow* Navigator::detailsWindow() const {
    return m_detailsWindow.data();
}

void Navigator::connectMainWindow(MainWindow* window) {
    connect(window, &MainWindow::readingReady, this, &Navigator::onReadingReady);
    connect(window, &MainWindow::closedByUser, this, &Navigator::onMainWindowClosedByUser);
    connect(window, &MainWindow::openRequested, this, &Navigator::onOpenRequested);
}

void Navigator::connectDetailsWindow(DetailsWindow* window) {
    connect(window, &DetailsWindow::backRequested, this, &Navigator::onBackRequested);
    connect(window, &DetailsWindow::aboutRequested, this, &Navigator::onAboutRequested);
    connect(window, &DetailsWindow::reportRequested, this, &Navigator::onReportRequested);
    connect(window, &DetailsWindow::closedByUser, this, &Navigator::onDetailsWindowClosedByUser);
}

void Navigator::onReadingReady(const KuaReading& reading) {
    m_reading = reading;
    auto* details = new DetailsWindow(m_platform, m_reading);
    m_detailsWindow = details;
    connectDetailsWindow(details);
    details->show();
    // The details window is up before the main window goes, so the two are never both missing.
    if (MainWindow* main = m_mainWindow.data()) {
        m_mainWindow.clear();
        main->closeAfterProceed();
    }
}

void Navigator::onBackRequested() {
    // The details window closes itself once this returns.
    m_detailsWindow.clear();
    showMainWindow();
}

void Navigator::onAboutRequested() {
    // Modal over the details window, which waits until it closes; closing it ends nothing.
    AboutWindow about(m_platform, m_detailsWindow.data());
    about.exec();
}

void Navigator::onReportRequested() {
    // Modal over the details window; every opening composes the report afresh.
    ReportWindow report(m_platform, m_reading, m_detailsWindow.data());
    report.exec();
}

void Navigator::openReadingFile(const QString& path) {
    if (MainWindow* main = m_mainWindow.data())
        proceedWith(main, OpenReadingFilePath(m_platform, path, main));
}

void Navigator::onOpenRequested() {
    if (MainWindow* main = m_mainWindow.data())
        proceedWith(main, OpenReadingFile(m_platform, main));
}

void Navigator::proceedWith(MainWindow* main, const std::optional<ReadingFileEntries>& entries) {
    if (!entries)
        return;
    // Then exactly as a click on Proceed: its checks, the reading, the details window.
    main->setEntries(entries->name, entries->sex == QLatin1String("Male"), entries->month, entries->day, entries->year);
    main->proceed();
}

void Navigator::onMainWindowClosedByUser() {
    m_mainWindow.clear();
    emit userClosedWindow();
}

void Navigator::onDetailsWindowClosedByUser() {
    m_detailsWindow.clear();
    emit userClosedWindow();
}

} // namespace velmora
