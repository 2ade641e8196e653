#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

namespace velmora::bench {

// Watches the whole application for the first paint of a window with a given object name. The
// paint counts as done once control is back in the event loop, so the children's painting and the
// flush to the screen are part of it. Only the benchmarks use this; the program knows nothing of it.
class FirstPaintProbe : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    FirstPaintProbe();
    ~FirstPaintProbe() override;

    // Arms the probe: the next window named windowName that paints calls onPainted, once, before
    // whatever else the program does after that paint.
    void expect(const QString& windowName, std::function<void()> onPainted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_windowName;
    std::function<void()> m_onPainted;
    bool m_seen = false;
};

} // namespace velmora::bench
