#pragma once

#include "reckoning/KuaReading.h"
#include "report/ReadingFile.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace velmora {

class DetailsWindow;
class MainWindow;
class Platform;

// The road from window to window: which window follows which, and the reading they share. Windows
// only ask (by their signals); the navigator opens and closes them.
class Navigator : public QObject {
    Q_OBJECT

public:
    explicit Navigator(Platform& platform, QObject* parent = nullptr);
    ~Navigator() override;

    // Creates a fresh main window in its load state and shows it.
    MainWindow* showMainWindow();

    // Opens a reading file named on the command line into the main window, exactly as its Open
    // button does after the dialog: the name check with its message, then Proceed.
    void openReadingFile(const QString& path);

    // The current reading; its inputs stay for the whole run.
    const KuaReading& reading() const;

    // The open windows, nullptr once closed.
    MainWindow* mainWindow() const;
    DetailsWindow* detailsWindow() const;

signals:
    // The user closed the main or the details window (not by Proceed, Open or Back).
    void userClosedWindow();

private:
    void connectMainWindow(MainWindow* window);
    void connectDetailsWindow(DetailsWindow* window);
    void onReadingReady(const KuaReading& reading);
    void onBackRequested();
    void onAboutRequested();
    void onReportRequested();
    void onOpenRequested();
    void proceedWith(MainWindow* main, const std::optional<ReadingFileEntries>& entries);
    void onMainWindowClosedByUser();
    void onDetailsWindowClosedByUser();

    Platform& m_platform;
    KuaReading m_reading;
    QPointer<MainWindow> m_mainWindow;
    QPointer<DetailsWindow> m_detailsWindow;
};

} // namespace velmora
