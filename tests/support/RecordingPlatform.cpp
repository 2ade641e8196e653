/*
 * Answers the program's platform calls for tests. Each call appends to the public lists and to
 * events in the order the program makes them, and its answers come front first from queues the
 * test fills: message answers, file names and random values. Switches such as printerAvailable,
 * settingsUsable and otherInstanceRunning choose the failing cases.
 */
#include "RecordingPlatform.h"

#include "platform/FileChoice.h"

#include <QTextDocument>

namespace velmora::testing {

MessageAnswer RecordingPlatform::showMessage(QWidget*, const QString& text, MessageIcon icon, MessageButtons buttons,
                                             const QString& title) {
    const Message message{text, icon, buttons, title};
    messages.append(message);
    events.append(QLatin1String("message: ") + text);
    // The hook runs before any answer is taken, so it may queue the answer to this very message.
    if (onMessage)
        onMessage(message);
    // A box with only Ok never takes from the queue, so queued answers go only to boxes that offer
    // a choice; an empty queue answers No.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (nextAnswers.empty())
        return MessageAnswer::No;
    const MessageAnswer answer = nextAnswers.front();
    nextAnswers.pop_front();
    return answer;
}

void RecordingPlatform::openUrl(const QString& address) {
    openedUrls.append(address);
    events.append(QLatin1String("open: ") + address);
}

QString RecordingPlatform::askSaveFileName(QWidget*, const FileDialogRequest& request) {
    fileDialogs.append(request);
    events.append(QStringLiteral("save-dialog"));
    return takeFileName(&SaveChoiceRefusal);
}

QString RecordingPlatform::askOpenFileName(QWidget*, const FileDialogRequest& request) {
    fileDialogs.append(request);
    events.append(QStringLiteral("open-dialog"));
    return takeFileName(&OpenChoiceRefusal);
}

// Takes queued names until one is not refused. Each refused name is logged in dialogRefusals and
// events, then skipped. An empty queue, or one where every name is refused, returns an empty name,
// which the dialog callers get as a cancel. With dialogsApplyRules off the refusal is empty, so
// the first name is taken.
QString RecordingPlatform::takeFileName(QString (*refusal)(const QString&)) {
    while (!nextFileNames.empty()) {
        QString name = nextFileNames.front();
        nextFileNames.pop_front();
        const QString refused = dialogsApplyRules ? AsSentence(refusal(name)) : QString();
        if (refused.isEmpty())
            return name;
        dialogRefusals.append(refused);
        events.append(QLatin1String("dialog-refused: ") + refused);
    }
    return {};
}

bool RecordingPlatform::printDocument(const QTextDocument& document) {
    events.append(QStringLiteral("print"));
    // Without a printer the attempt is still logged, but nothing is added to printedTexts.
    if (!printerAvailable)
        return false;
    printedTexts.append(document.toPlainText());
    return true;
}

void RecordingPlatform::clearClipboard() {
    ++clipboardClears;
    events.append(QStringLiteral("clear-clipboard"));
}

SettingValue RecordingPlatform::readSetting(const QString& key) {
    // Unusable settings make reads report Unusable and writes fail without an event.
    if (!settingsUsable)
        return {SettingValue::Status::Unusable, {}};
    const auto found = settings.constFind(key);
    if (found == settings.constEnd())
        return {SettingValue::Status::Missing, {}};
    return {SettingValue::Status::Present, *found};
}

bool RecordingPlatform::writeSetting(const QString& key, const QString& value) {
    if (!settingsUsable)
        return false;
    settings.insert(key, value);
    events.append(QLatin1String("write: ") + key + QLatin1Char('=') + value);
    return true;
}

bool RecordingPlatform::claimSingleInstance() {
    return !otherInstanceRunning;
}

QDate RecordingPlatform::today() {
    return currentDate;
}

void RecordingPlatform::seedRandomFromTimer() {
    // Only the call is logged: the values come from randomValues whatever the seed.
    events.append(QStringLiteral("seed"));
}

float RecordingPlatform::nextRandom() {
    if (randomValues.empty())
        return 0.0f;
    const float value = randomValues.front();
    randomValues.pop_front();
    return value;
}

} // namespace velmora::testing
