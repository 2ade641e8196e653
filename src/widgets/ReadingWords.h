#pragma once

#include <QString>

#include <string_view>

namespace velmora {

// The kinds of text that the reckoning writes into a reading and that windows and the report show.
enum class ReadingWord {
    Group,       // "East", "West"
    Element,     // "Water", ...
    Trigram,     // "Kan", ...
    Colour,      // the profile colour, "Off White", ...
    Direction,   // "North East", ...
    MapCaption,  // the direction map's cells, "NE", ...
    Month,       // "January", ...
    ColourList,  // the colours of a direction, "Blue; Black; Purple; ..."
    ColourLine,  // a colour line's prefix followed by "%1" for its list: "Colors To Wear: %1"
    ElementText, // an element portrait or one of its two compatibility sentences
    NameLine,    // the name line with "%1" in place of the name: "Mr. %1"
};

// The reckoning's texts are English data: the reading compares them and the reading file stores them.
// This gives what a window or the report shows for one of them, in the user's language. A text that
// is not one of the reckoning's texts of that kind, or that has no translation, is shown as it is.
QString ShownWord(ReadingWord kind, std::string_view english);

} // namespace velmora
