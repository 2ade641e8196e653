#include "app/AfterFirstPaint.h"

#include "platform/Platform.h"
#include "reckoning/Reckoning.h"
#include "report/ReportWindow.h"
#include "ui/DetailsWindow.h"
#include "widgets/WindowIcon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace velmora {

namespace {

// For windows that are drawn and never shown: nothing they might ask reaches the desktop.
class QuietPlatform : public Platform {
public:
    MessageAnswer showMessage(QWidget*, const QString&, MessageIcon, MessageButtons, const QString&) override {
        return MessageAnswer::No;
    }
    void openUrl(const QString&) override {}
    QString askSaveFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    QString askOpenFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    bool printDocument(const QTextDocument&) override { return false; }
    void clearClipboard() override {}
    SettingValue readSetting(const QString&) override { return {SettingValue::Status::Unusable, {}}; }
    bool writeSetting(const QString&, const QString&) override { return false; }
    bool claimSingleInstance() override { return true; }
    QDate today() override { return {}; }
    void seedRandomFromTimer() override {}
    float nextRandom() override { return 0; }
};

KuaReading SampleReading() {
    return MakeReading({"Sample Person", true, "15", "January", "1970"});
}

// Draws the window as its first paint on the screen would, into an image of the same kind.
void DrawOffScreen(QWidget& window) {
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
}

enum Step { SetIcon, DrawDetails, DrawReport };

} // namespace

AfterFirstPaint::AfterFirstPaint(QObject* parent)
    : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        QCoreApplication::instance()->removeEventFilter(this);
        // The window's children paint next, and the picture reaches the screen after them.
        QTimer::singleShot(0, this, [this] { runStep(SetIcon); });
    }
    return QObject::eventFilter(watched, event);
}

void AfterFirstPaint::runStep(int step) {
    switch (step) {
    case SetIcon:
        QGuiApplication::setWindowIcon(ProgramWindowIcon());
        break;
    case DrawDetails: {
        QuietPlatform platform;
        DetailsWindow details(platform, SampleReading());
        DrawOffScreen(details);
        break;
    }
    case DrawReport: {
        QuietPlatform platform;
        ReportWindow report(platform, SampleReading());
        DrawOffScreen(report);
        break;
    }
    default:
        deleteLater();
        return;
    }
    // Whatever the user does in the meantime comes first.
    QTimer::singleShot(0, this, [this, step] { runStep(step + 1); });
}

} // namespace velmora
