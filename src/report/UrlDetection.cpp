#include "report/UrlDetection.h"

#include "platform/Platform.h"
#include "platform/WebLinks.h"

#include <QMouseEvent>
#include <QTextEdit>

namespace velmora {

namespace {

const QString& DetectionName() {
    static const QString name = QStringLiteral("urlDetection");
    return name;
}

UrlDetection* DetectionOf(const QTextEdit& richText) {
    return richText.findChild<UrlDetection*>(DetectionName(), Qt::FindDirectChildrenOnly);
}

} // namespace

UrlDetection::UrlDetection(Platform& platform, QTextEdit& richText)
    : QObject(&richText)
    , m_platform(platform)
    , m_richText(richText) {
    setObjectName(DetectionName());
    m_richText.viewport()->installEventFilter(this);
}

bool UrlDetection::eventFilter(QObject* watched, QEvent* event) {
    // The event type first: the viewport also sends events while the box is being destroyed, and
    // then the box may no longer be asked for anything.
    if (event->type() == QEvent::MouseButtonPress && watched == m_richText.viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Whatever the box holds, only a web address reaches the browser.
            const QString target = WebAddressTarget(m_richText.anchorAt(mouse->position().toPoint()));
            if (!target.isEmpty())
                m_platform.openUrl(target);
        }
    }
    return false;
}

void EnableUrlDetection(Platform& platform, QTextEdit& richText) {
    if (!DetectionOf(richText))
        new UrlDetection(platform, richText);
}

void DisableUrlDetection(QTextEdit& richText) {
    if (UrlDetection* detection = DetectionOf(richText)) {
        // Deleted at once (not later), so that enabling again right after finds nothing in the way.
        delete detection;
    }
}

bool IsUrlDetectionEnabled(const QTextEdit& richText) {
    return DetectionOf(richText) != nullptr;
}

} // namespace velmora
