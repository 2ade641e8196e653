/*
 * Scans DirectionColoursTable in order. The first exact match wins; otherwise the result is two
 * default empty views.
 */
#include "reckoning/DirectionColours.h"

namespace velmora {

DirectionColours GetDirectionColours(std::string_view direction) {
    for (const DirectionColoursRow& row : DirectionColoursTable) {
        if (row.direction == direction)
            return row.colours;
    }
    return {};
}

} // namespace velmora
