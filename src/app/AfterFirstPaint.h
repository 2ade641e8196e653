#pragma once

#include <QObject>

namespace velmora {

// What the program does once its first window has painted, while the user reads it, so that none
// of it delays that paint. Each step waits until the event loop is idle:
//  1. every window gets the program's icon (an X11 desktop has it drawn at four sizes for each
//     window, which takes milliseconds);
//  2. a details window for a sample reading is drawn off screen and thrown away;
//  3. so is a report window.
// The windows of steps 2 and 3 are never shown and talk to a platform that does nothing. What they
// leave behind (fonts, the shapes and pictures of their letters, the code that draws them) makes the
// first Proceed and the first report as quick as any later one. Then the object deletes itself.
class AfterFirstPaint : public QObject {
    Q_OBJECT

public:
    explicit AfterFirstPaint(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runStep(int step);
};

} // namespace velmora
