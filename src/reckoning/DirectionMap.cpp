/*
 * Builds the nine-cell colour grid: every cell starts white, then up to four cells are painted by
 * direction name.
 */
#include "reckoning/DirectionMap.h"

namespace velmora {

namespace {

// Stops at the first matching name. An unmatched or empty direction paints nothing, and index 8,
// the centre, is never reached.
void Highlight(std::array<Rgb, DirectionMapCells>& cells, std::string_view direction, Rgb colour) {
    for (std::size_t index = 0; index < DirectionMapNames.size(); ++index) {
        if (DirectionMapNames[index] == direction) {
            cells[index] = colour;
            return;
        }
    }
}

} // namespace

std::array<Rgb, DirectionMapCells> ShowDirectionMap(std::string_view success, std::string_view health,
                                                    std::string_view relationships, std::string_view personal) {
    std::array<Rgb, DirectionMapCells> cells;
    cells.fill(BrightWhite);
    // The cells are painted in this order, so if two directions name the same cell the later
    // colour is kept, with personal last.
    Highlight(cells, success, SuccessHighlight);
    Highlight(cells, health, HealthHighlight);
    Highlight(cells, relationships, RelationshipsHighlight);
    Highlight(cells, personal, PersonalHighlight);
    return cells;
}

} // namespace velmora
