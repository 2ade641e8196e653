#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace velmora::bench {

FirstPaintProbe::FirstPaintProbe() {
    QCoreApplication::instance()->installEventFilter(this);
}

FirstPaintProbe::~FirstPaintProbe() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void FirstPaintProbe::expect(const QString& windowName, std::function<void()> onPainted) {
    // In front of every other filter (the last one installed sees events first), so the clock
    // stops before anything the program itself does once a window has painted.
    QCoreApplication::instance()->removeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
    m_windowName = windowName;
    m_onPainted = std::move(onPainted);
    m_seen = false;
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && m_onPainted && !m_seen && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == m_windowName) {
        m_seen = true;
        // The window paints first, then its children, then the result is flushed: the paint is
        // complete when the event loop gets control back.
        QTimer::singleShot(0, this, [this] {
            std::function<void()> onPainted = std::exchange(m_onPainted, {});
            onPainted();
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora::bench
