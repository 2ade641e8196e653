#pragma once

#include "platform/Platform.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace velmora::testing {

// Stands in for the human and the machine: records what the program shows and opens, and
// answers dialogs from queues the test fills beforehand.
class RecordingPlatform final : public Platform {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
        QString title;
    };

    MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons,
                              const QString& title) override;
    void openUrl(const QString& address) override;
    QString askSaveFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString askOpenFileName(QWidget* parent, const FileDialogRequest& request) override;
    bool printDocument(const QTextDocument& document) override;
    void clearClipboard() override;
    SettingValue readSetting(const QString& key) override;
    bool writeSetting(const QString& key, const QString& value) override;
    bool claimSingleInstance() override;
    QDate today() override;
    void seedRandomFromTimer() override;
    float nextRandom() override;

    // What happened, in order. Each event is a short line: "message: <text>", "open: <address>",
    // "save-dialog", "open-dialog", "dialog-refused: <text>", "print", "clear-clipboard", "write: <key>=<value>",
    // "seed".
    QStringList events;
    QList<Message> messages;
    QStringList openedUrls;
    QList<FileDialogRequest> fileDialogs;
    QStringList printedTexts;
    int clipboardClears = 0;

    // Answers, taken front first; an empty queue answers Ok/No, cancels a dialog.
    std::deque<MessageAnswer> nextAnswers;
    std::deque<QString> nextFileNames;
    // As the real dialogs, the file dialogs refuse what FileChoice refuses ("dialog-refused: <text>"
    // in the events) and take the next queued name instead. Off: every queued name is taken.
    bool dialogsApplyRules = true;
    QStringList dialogRefusals;
    // Runs while a message box would be open, before it is answered.
    std::function<void(const Message&)> onMessage;

    bool printerAvailable = true;
    bool otherInstanceRunning = false;
    bool settingsUsable = true;
    QHash<QString, QString> settings;
    QDate currentDate{2026, 12, 12};
    std::deque<float> randomValues; // drawn front first; 0 when empty

private:
    QString takeFileName(QString (*refusal)(const QString&));
};

} // namespace velmora::testing
