#include "app/UpdateReminder.h"

#include "platform/Platform.h"
#include "platform/WebLinks.h"

#include <QCoreApplication>
#include <QDate>

namespace velmora {

void UpdateReminder(Platform& platform, QWidget* parent) {
    const QString key = QLatin1String(LastReminderDateKey);
    const SettingValue stored = platform.readSetting(key);
    const QDate today = platform.today();
    switch (stored.status) {
    case SettingValue::Status::Unusable:
        return;
    case SettingValue::Status::Missing:
        platform.writeSetting(key, today.toString(Qt::ISODate));
        return;
    case SettingValue::Status::Present:
        break;
    }

    const QDate lastReminder = QDate::fromString(stored.text, Qt::ISODate);
    if (!lastReminder.isValid())
        return;
    // A date in the future counts too: the clock may have been put back.
    const qint64 days = today.daysTo(lastReminder);
    if (days >= -ReminderIntervalDays && days <= ReminderIntervalDays)
        return;

    const QString question =
        QCoreApplication::translate("velmora::UpdateReminder", "There maybe an update to this software available") +
        QLatin1Char('\r') +
        QCoreApplication::translate("velmora::UpdateReminder", "Do you want to check for an update?");
    const MessageAnswer answer =
        platform.showMessage(parent, question, MessageIcon::Information, MessageButtons::YesNo);
    // Recorded whatever the answer, and before the browser opens; a store that refuses the
    // date ends the step here.
    if (!platform.writeSetting(key, today.toString(Qt::ISODate)))
        return;
    if (answer == MessageAnswer::Yes)
        OpenPage(platform, WebPage::Download);
}

} // namespace velmora
