/*
 * Maps a random draw to one of four translatable appeals and returns that appeal in the current
 * language.
 */
#include "ui/SupportMessages.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace velmora {

// r = 0.6 gives floor(2.4) = 2. A negative draw or NaN fails the >= test and gives 0.
int SupportMessageIndex(float r) {
    // A draw outside [0, 1) from a broken source still picks a message.
    const float scaled = std::floor(r * static_cast<float>(SupportMessageCount));
    if (!(scaled >= 0.0f))
        return 0;
    // The value is capped at 1000 before the cast so a huge draw cannot overflow int; for example,
    // r = 1.0 gives 4, which min lowers to 3.
    return std::min(static_cast<int>(std::min(scaled, 1000.0f)), SupportMessageCount - 1);
}

QString SupportMessage(int index) {
    // QT_TRANSLATE_NOOP only marks the texts for extraction; translate looks them up under the
    // same context at run time.
    static const char* const messages[SupportMessageCount] = {
        QT_TRANSLATE_NOOP("velmora::SupportMessages",
                          "Thank you for using Velmora. Please support us by visiting our Feng Shui forum "
                          "regularly and joining in the discussions there."),
        QT_TRANSLATE_NOOP("velmora::SupportMessages",
                          "Enjoyed Velmora? Help us keep it going: drop in at our forum often, ask your "
                          "questions and share what you have learned with other members."),
        QT_TRANSLATE_NOOP("velmora::SupportMessages",
                          "Our forum lives on its members. Please visit it regularly and take part: every "
                          "question, answer and story you post supports our work."),
        QT_TRANSLATE_NOOP("velmora::SupportMessages",
                          "Support Velmora by becoming an active member of our Feng Shui forum: come back "
                          "often, start a topic and reply to others."),
    };
    // The clamp keeps an out-of-range index on the first or last message.
    return QCoreApplication::translate("velmora::SupportMessages",
                                       messages[std::clamp(index, 0, SupportMessageCount - 1)]);
}

} // namespace velmora
