/*
 * Assembles an element's portrait text from ElementPortraitTable and stores it in a KuaReading,
 * matching the element name exactly.
 */
#include "reckoning/ElementPortrait.h"

#include "reckoning/KuaReading.h"

namespace velmora {

std::optional<std::string> ElementText(std::string_view element) {
    for (const ElementPortraitRow& row : ElementPortraitTable) {
        if (row.element == element) {
            std::string text(row.portrait);
            text += ElementTextBreak;
            text += row.compatible;
            text += ElementTextBreak;
            text += row.incompatible;
            return text;
        }
    }
    return std::nullopt;
}

void DescribeElement(KuaReading& reading) {
    // Example: the default element "Label9" matches no row, so elementDescription keeps "element".
    if (auto text = ElementText(reading.element))
        reading.elementDescription = std::move(*text);
}

} // namespace velmora
