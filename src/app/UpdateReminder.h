#pragma once

class QWidget;

namespace velmora {

class Platform;

// At most once every fourteen days, asks whether to look for an update. The first start only
// records the date; a stored date that cannot be read, or a store that cannot be used, skips
// the step without a word.
void UpdateReminder(Platform& platform, QWidget* parent = nullptr);

// Where the date of the last reminder is kept, as ISO text ("2026-12-12").
inline constexpr char LastReminderDateKey[] = "Settings/LastReminderDate";

// Dates further apart than this, either way, bring the question.
inline constexpr int ReminderIntervalDays = 14;

} // namespace velmora
