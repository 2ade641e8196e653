/*
 * Turns an English text of the reckoning into the text shown to the user. Each kind of word has
 * its own array of source texts, marked with QT_TRANSLATE_NOOP so the translation tools collect
 * them under a context. ListOf pairs each kind with its array and the same context string.
 * ShownWord looks the text up in its kind's array and, on a match, asks
 * QCoreApplication::translate with that context; a text that is not listed is shown as it came.
 * The context strings in the arrays and in ListOf must stay identical, or translations filed under
 * one are never found under the other.
 */
#include "widgets/ReadingWords.h"

#include "widgets/QtText.h"

#include <QCoreApplication>

#include <algorithm>
#include <span>

namespace velmora {

namespace {

// Every text of the reckoning's tables that is shown, once, under the context of its kind: the
// translation tools find them here.
// clang-format off
constexpr const char* Groups[] = {
    QT_TRANSLATE_NOOP("velmora::Group", "East"),
    QT_TRANSLATE_NOOP("velmora::Group", "West"),
};
// QT_TRANSLATE_NOOP yields its text unchanged, so each entry is the English source itself. The
// order of entries matters to no lookup, since ShownWord searches by text.
constexpr const char* Elements[] = {
    QT_TRANSLATE_NOOP("velmora::Element", "Water"),
    QT_TRANSLATE_NOOP("velmora::Element", "Earth"),
    QT_TRANSLATE_NOOP("velmora::Element", "Metal"),
    QT_TRANSLATE_NOOP("velmora::Element", "Wood"),
    QT_TRANSLATE_NOOP("velmora::Element", "Fire"),
};
// Names are matched letter for letter, case included: "kan" finds no entry and is shown
// untranslated.
constexpr const char* Trigrams[] = {
    QT_TRANSLATE_NOOP("velmora::Trigram", "Kan"),
    QT_TRANSLATE_NOOP("velmora::Trigram", "Kun"),
    QT_TRANSLATE_NOOP("velmora::Trigram", "Chen"),
    QT_TRANSLATE_NOOP("velmora::Trigram", "Sun"),
    QT_TRANSLATE_NOOP("velmora::Trigram", "Chien"),
    QT_TRANSLATE_NOOP("velmora::Trigram", "Tui"),
    QT_TRANSLATE_NOOP("velmora::Trigram", "Ken"),
    QT_TRANSLATE_NOOP("velmora::Trigram", "Li"),
};
// A colour list is matched as a whole line, so a single name here is never looked up inside one of
// those lines.
constexpr const char* Colours[] = {
    QT_TRANSLATE_NOOP("velmora::Colour", "Off White"),
    QT_TRANSLATE_NOOP("velmora::Colour", "Black"),
    QT_TRANSLATE_NOOP("velmora::Colour", "Green"),
    QT_TRANSLATE_NOOP("velmora::Colour", "Blue"),
    QT_TRANSLATE_NOOP("velmora::Colour", "Orange"),
    QT_TRANSLATE_NOOP("velmora::Colour", "Gray"),
    QT_TRANSLATE_NOOP("velmora::Colour", "Red"),
    QT_TRANSLATE_NOOP("velmora::Colour", "White"),
    QT_TRANSLATE_NOOP("velmora::Colour", "Purple"),
};
// "East" and "West" also stand in Groups. The kind passed to ShownWord picks the array, so the
// same English can carry one translation as a group and another as a direction.
constexpr const char* Directions[] = {
    QT_TRANSLATE_NOOP("velmora::Direction", "North"),
    QT_TRANSLATE_NOOP("velmora::Direction", "North East"),
    QT_TRANSLATE_NOOP("velmora::Direction", "East"),
    QT_TRANSLATE_NOOP("velmora::Direction", "South East"),
    QT_TRANSLATE_NOOP("velmora::Direction", "South"),
    QT_TRANSLATE_NOOP("velmora::Direction", "South West"),
    QT_TRANSLATE_NOOP("velmora::Direction", "West"),
    QT_TRANSLATE_NOOP("velmora::Direction", "North West"),
};
// The short captions have a context of their own, separate from the full direction names, so "N"
// and "North" are translated apart.
constexpr const char* MapCaptions[] = {
    QT_TRANSLATE_NOOP("velmora::DirectionMap", "NW"),
    QT_TRANSLATE_NOOP("velmora::DirectionMap", "N"),
    QT_TRANSLATE_NOOP("velmora::DirectionMap", "NE"),
    QT_TRANSLATE_NOOP("velmora::DirectionMap", "W"),
    QT_TRANSLATE_NOOP("velmora::DirectionMap", "E"),
    QT_TRANSLATE_NOOP("velmora::DirectionMap", "SW"),
    QT_TRANSLATE_NOOP("velmora::DirectionMap", "S"),
    QT_TRANSLATE_NOOP("velmora::DirectionMap", "SE"),
};
// Example: ShownWord(ReadingWord::Month, "March") finds the third entry and returns
// translate("velmora::Month", "March"); with no translation loaded, that gives back "March".
constexpr const char* Months[] = {
    QT_TRANSLATE_NOOP("velmora::Month", "January"),
    QT_TRANSLATE_NOOP("velmora::Month", "February"),
    QT_TRANSLATE_NOOP("velmora::Month", "March"),
    QT_TRANSLATE_NOOP("velmora::Month", "April"),
    QT_TRANSLATE_NOOP("velmora::Month", "May"),
    QT_TRANSLATE_NOOP("velmora::Month", "June"),
    QT_TRANSLATE_NOOP("velmora::Month", "July"),
    QT_TRANSLATE_NOOP("velmora::Month", "August"),
    QT_TRANSLATE_NOOP("velmora::Month", "September"),
    QT_TRANSLATE_NOOP("velmora::Month", "October"),
    QT_TRANSLATE_NOOP("velmora::Month", "November"),
    QT_TRANSLATE_NOOP("velmora::Month", "December"),
};
// Kept character for character, also where two colours share a blank.
constexpr const char* ColourLists[] = {
    QT_TRANSLATE_NOOP("velmora::ColourList", "Blue; Black; Purple; Metallic; White; Gold; Silver; Grey"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Yellow; Beige; Earth Tones; Green; Brown"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Metallic; White; Gold; Silver; Grey; Beige; Yellow; Earth Tones"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Reds; Coral; Orange; Pinks; Blue; Black; Purple"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Red; Maroon; Orange; Pink; Coral; Green; Brown"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Blue; Black; Purple; Yellow; Beige; Earth Tones"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Green; Brown; Blue; Black; Purple"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Metallic; White; Gold; Silver; Grey; Red; Maroon; Coral; Orange; Pink"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Beige; Yellow; Earth Tones; Red; Maroon; Coral; Pink; Orange"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Green; Brown; Metallic; Silver; Gold; Grey; White"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Beige; Yellow; Earth Tones Red; Maroon; Coral; Pink; Orange"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Green; Brown; Metallic; Gold; Silver; Grey; White"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Metallic; White; Gold; Silver; Grey Beige; Yellow"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Red; Orange; Coral; Maroon; Pink Blue; Black; Purple"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Green; Brown Blue; Black; Purple"),
    QT_TRANSLATE_NOOP("velmora::ColourList", "Metallic; White; Gold; Silver; Grey; Red; Orange; Maroon; Pink; Coral"),
};
// The //: lines are translator comments that the translation tools attach to the next text.
// ShownWord returns the line with %1 still in it, so a translation must keep %1.
constexpr const char* ColourLines[] = {
    //: %1 is the list of colours
    QT_TRANSLATE_NOOP("velmora::ColourLine", "Colors To Wear: %1"),
    //: %1 is the list of colours
    QT_TRANSLATE_NOOP("velmora::ColourLine", "Colors To Avoid: %1"),
};
// Water's second sentence has no full stop and Metal's ends with four blanks, as the reckoning has them.
constexpr const char* ElementTexts[] = {
    QT_TRANSLATE_NOOP("velmora::ElementPortrait",
                      "You will flow like water. You have a flexible and adjusting nature. You may seem stable but "
                      "in reality you are restless. You will make a good leader, as you are confident and clear "
                      "about your decisions. You have a magnetic personality."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait", "Element Water is compatible with elements Tree and Metal."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait", "Element Water is not compatible with elements Fire and Soil"),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait",
                      "You are grounded and have strong roots that spread throughout the soil. You are very loyal "
                      "and dependable. At the same time you can be stubborn and stick to your decisions. You can be "
                      "the best friend or the worst enemy."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait", "Element Earth is compatible with elements Fire and Metal."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait", "Element Earth is not compatible with elements Wood and Water."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait",
                      "You are a deep thinker and believe in discovering things for yourself. You are disciplined "
                      "and methodical by nature. You believe more in quality than quantity."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait", "Element Metal is compatible with elements Water and Soil."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait", "Element Metal is not compatible with elements Fire and Wood.    "),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait",
                      "You are committed to your work and always fulfill your commitments. You are always young at "
                      "heart and aim to reach the top and spread out."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait", "Element Wood is compatible with elements Water and Fire."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait", "Element Wood is not compatible with elements Metal and Soil."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait",
                      "You have a lot of passion and fire burning inside you. You have an attractive personality and "
                      "are always enthusiastic about doing things. You need to be surrounded by people and hate "
                      "loneliness."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait", "Element Fire is compatible with elements Wood and Soil."),
    QT_TRANSLATE_NOOP("velmora::ElementPortrait", "Element Fire is not compatible with elements Water and Metal."),
};
// As with the colour lines, the pattern comes back with %1 unfilled, and the name appears only if
// the translation keeps %1.
constexpr const char* NameLines[] = {
    //: The name line of a man; %1 is his name
    QT_TRANSLATE_NOOP("velmora::NameLine", "Mr. %1"),
    //: The name line of a woman; %1 is her name
    QT_TRANSLATE_NOOP("velmora::NameLine", "Ms. %1"),
};
// clang-format on

struct WordList {
    // Must equal, character for character, the context that the array's entries were marked with.
    const char* context;
    // Points into the static arrays above, which exist for the whole run of the program.
    std::span<const char* const> texts;
};

// One case per kind. Each returns the context written in its array's QT_TRANSLATE_NOOP marks, and
// the array converts to the span.
WordList ListOf(ReadingWord kind) {
    switch (kind) {
    case ReadingWord::Group:
        return {"velmora::Group", Groups};
    case ReadingWord::Element:
        return {"velmora::Element", Elements};
    case ReadingWord::Trigram:
        return {"velmora::Trigram", Trigrams};
    case ReadingWord::Colour:
        return {"velmora::Colour", Colours};
    case ReadingWord::Direction:
        return {"velmora::Direction", Directions};
    case ReadingWord::MapCaption:
        return {"velmora::DirectionMap", MapCaptions};
    case ReadingWord::Month:
        return {"velmora::Month", Months};
    case ReadingWord::ColourList:
        return {"velmora::ColourList", ColourLists};
    case ReadingWord::ColourLine:
        return {"velmora::ColourLine", ColourLines};
    case ReadingWord::ElementText:
        return {"velmora::ElementPortrait", ElementTexts};
    case ReadingWord::NameLine:
        return {"velmora::NameLine", NameLines};
    }
    // Reached only for a value outside the listed kinds; the empty span makes ShownWord find no
    // match and show the text as given.
    return {"", {}};
}

} // namespace

// english must match an entry exactly, trailing blanks and all: Metal's incompatibility sentence
// is listed with its four blanks, so without them it is shown untranslated.
QString ShownWord(ReadingWord kind, std::string_view english) {
    const WordList list = ListOf(kind);
    // Compares contents, string_view against each C string, and stops at the first equal entry;
    // equal entries would carry the same translation, so the first is as good as any.
    const auto word =
        std::find_if(list.texts.begin(), list.texts.end(), [english](const char* text) { return english == text; });
    // Example: ShownWord(ReadingWord::Element, "Soil") finds no entry, since Elements holds only
    // Water, Earth, Metal, Wood and Fire, and comes back as "Soil" read as UTF-8.
    if (word == list.texts.end())
        return ToQString(english);
    // translate returns the source text when no installed translator has it, so a listed word
    // still shows in English until a translation is installed.
    return QCoreApplication::translate(list.context, *word);
}

} // namespace velmora
