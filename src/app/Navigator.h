#pragma once

#include "reckoning/KuaReading.h"

#include <QObject>
#include <QPointer>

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
    void onMainWindowClosedByUser();
    void onDetailsWindowClosedByUser();

    Platform& m_platform;
    KuaReading m_reading;
    QPointer<MainWindow> m_mainWindow;
    QPointer<DetailsWindow> m_detailsWindow;
};

} // namespace velmora
