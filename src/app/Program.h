#pragma once

#include "ui/ExitScreen.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace velmora {

class AfterFirstPaint;
class Navigator;
class Platform;

// A run of the program from start to end: the single-instance rule, the update reminder, the
// first main window with its offer, and the one way out through the exit screen.
//
// The end of a desktop session needs nothing of its own here: the session's end reaches the
// program as a request to quit, which closes every window through its closing handler, so the
// main or details window brings up the exit screen and its closing then runs ExitProgram,
// exactly as when the user closes them. The program has nothing to save for the session and
// never cancels its end.
class Program : public QObject {
    Q_OBJECT

public:
    explicit Program(Platform& platform, QObject* parent = nullptr);
    ~Program() override;

    // Refuses a second copy, seeds the random source, reminds of updates at most every
    // fourteen days (in builds with the reminder), shows the main window and picks its offer;
    // then opens the reading file named on the command line, if any, as the Open button does.
    // What can wait follows once the first window has painted (AfterFirstPaint).
    void StartProgram(const std::optional<QString>& readingFile = std::nullopt);

    // Shows the exit screen, not modal, once the user leaves the main or details window.
    void ShowExitScreen();

    // Closes every window that is open, without any of them bringing up the exit screen, and
    // ends the run. Nothing is stored or asked.
    void ExitProgram();

    // True once ExitProgram has run: the event loop need not (or no longer) run.
    bool hasEnded() const { return m_ended; }

    Navigator& navigator() const { return *m_navigator; }
    ExitScreen* exitScreen() const { return m_exitScreen.data(); }

signals:
    void ended();

private:
    Platform& m_platform;
    Navigator* m_navigator;
    QPointer<ExitScreen> m_exitScreen;
    QPointer<AfterFirstPaint> m_afterFirstPaint;
    bool m_ended = false;
};

} // namespace velmora
