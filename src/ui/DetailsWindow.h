#pragma once

#include <QMainWindow>

#include <array>

class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velmora {

class Platform;
struct KuaReading;

// Shows one reading on three tabbed pages and forwards the user's commands. It computes nothing:
// every result comes from the reading it is given.
class DetailsWindow : public QMainWindow {
    Q_OBJECT

public:
    DetailsWindow(Platform& platform, const KuaReading& reading, QWidget* parent = nullptr);

signals:
    // Emitted first; the window then closes itself without closedByUser.
    void backRequested();
    void reportRequested();
    void aboutRequested();
    // Any other closing: Exit, the close box, the end of the session. Emitted once.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildClientArea(const KuaReading& reading);
    void buildElementsPage(QWidget* page, const KuaReading& reading);
    void buildDirectionsPage(QWidget* page, const KuaReading& reading);
    void buildColoursPage(QWidget* page, const KuaReading& reading);
    void arrangeTabOrder();
    void goBack();

    Platform& m_platform;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QPushButton* m_cmdBack = nullptr;
    QFrame* m_map = nullptr;
    std::array<QLineEdit*, 8> m_directionBoxes{}; // in the order of the rows, success first
    bool m_closingForBack = false;
    bool m_closeReported = false;
};

} // namespace velmora
