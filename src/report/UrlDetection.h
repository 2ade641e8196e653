#pragma once

#include <QObject>

class QTextEdit;

namespace velmora {

class Platform;

// Makes the web addresses of a rich-text box open on the left button press over them, with the
// address's own text (a "www." address as http), before the box handles the press as usual. Only
// http and https addresses are ever handed on.
class UrlDetection : public QObject {
    Q_OBJECT

public:
    UrlDetection(Platform& platform, QTextEdit& richText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Platform& m_platform;
    QTextEdit& m_richText;
};

// Switches link opening on for the box; a second call changes nothing.
void EnableUrlDetection(Platform& platform, QTextEdit& richText);

// Switches it off again; does nothing when it is not on, so it may be called any number of times.
void DisableUrlDetection(QTextEdit& richText);

bool IsUrlDetectionEnabled(const QTextEdit& richText);

} // namespace velmora
