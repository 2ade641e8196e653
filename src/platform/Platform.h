#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QTextDocument;
class QWidget;

namespace velmora {

enum class MessageIcon { Stop, Information, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct FileDialogRequest {
    QString title;
    QString filter;        // Qt filter text, "Description (*.ext)"
    QString defaultSuffix; // added when the user types a name without one
};

// What a read of the settings store found.
struct SettingValue {
    enum class Status { Missing, Present, Unusable };
    Status status = Status::Missing;
    QString text;
};

// The desktop as the program sees it. Windows and rules talk to the desktop only through this
// seam, so tests can replace the human and the machine with a recorder.
class Platform {
public:
    virtual ~Platform();

    // A modal message box; the title is the application's unless a box has its own.
    virtual MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                                      MessageButtons buttons = MessageButtons::Ok,
                                      const QString& title = applicationTitle()) = 0;

    // Opens an address in the user's browser and returns at once; failures are not reported.
    virtual void openUrl(const QString& address) = 0;

    // File dialogs: the chosen full path, or empty when the user cancelled.
    virtual QString askSaveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QString askOpenFileName(QWidget* parent, const FileDialogRequest& request) = 0;

    // Prints on the default printer without a dialog; false when there is none or it failed.
    virtual bool printDocument(const QTextDocument& document) = 0;

    // Empties the clipboard, whatever it holds, and the primary selection where there is one.
    virtual void clearClipboard() = 0;

    // The per-user settings store, one text value per key.
    virtual SettingValue readSetting(const QString& key) = 0;
    virtual bool writeSetting(const QString& key, const QString& value) = 0;

    // True when no other copy of the program runs for this user; the claim lasts for the process.
    virtual bool claimSingleInstance() = 0;

    virtual QDate today() = 0;

    // The process's random source: seeded from the timer, then drawn in [0, 1).
    virtual void seedRandomFromTimer() = 0;
    virtual float nextRandom() = 0;

    static QString applicationTitle();
};

} // namespace velmora
