#pragma once

#include <QString>

namespace velmora {

inline constexpr int SupportMessageCount = 4;

// Which support message a draw R in [0, 1) picks: the whole part of R * 4.
int SupportMessageIndex(float r);

// The exit screen's appeals to visit the forum and take part in it, by index 0 to 3.
QString SupportMessage(int index);

} // namespace velmora
