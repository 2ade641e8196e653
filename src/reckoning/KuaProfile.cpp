/*
 * Copies the profile row for a Kua number into a KuaReading, then derives the colour lines and the
 * direction map from the four good directions just written. The order matters because the colour
 * lines and the map read success, health, relationships and personal, so they must follow the row
 * copy.
 */
#include "reckoning/KuaProfile.h"

#include "reckoning/DirectionColours.h"
#include "reckoning/DirectionMap.h"
#include "reckoning/KuaReading.h"

#include <string>

namespace velmora {

namespace {

void WriteColourLines(const std::string& direction, std::string& wear, std::string& avoid) {
    const DirectionColours colours = GetDirectionColours(direction);
    wear = std::string(ColoursToWearPrefix) + std::string(colours.ColoursToWear);
    avoid = std::string(ColoursToAvoidPrefix) + std::string(colours.ColoursToAvoid);
}

} // namespace

void FillKuaProfile(KuaReading& reading, int kuaNumber) {
    reading.kuaNumber = std::to_string(kuaNumber);
    if (kuaNumber >= 1 && kuaNumber <= 9) {
        // The table is indexed by kuaNumber minus one; the row's own kua column is not consulted.
        const KuaProfileRow& row = KuaProfileTable[static_cast<std::size_t>(kuaNumber - 1)];
        reading.group = row.group;
        reading.element = row.element;
        reading.trigram = row.trigram;
        reading.colour = row.colour;
        reading.success = row.success;
        reading.health = row.health;
        reading.relationships = row.relationships;
        reading.personal = row.personal;
        reading.mishaps = row.mishaps;
        reading.fiveGhosts = row.fiveGhosts;
        reading.sixKillings = row.sixKillings;
        reading.totalLoss = row.totalLoss;
    }

    // An empty or unknown direction leaves only the prefix, for example "Colors To Wear: ".
    WriteColourLines(reading.success, reading.colourToWearSuccess, reading.colourToAvoidSuccess);
    WriteColourLines(reading.health, reading.colourToWearHealth, reading.colourToAvoidHealth);
    WriteColourLines(reading.relationships, reading.colourToWearRelationships, reading.colourToAvoidRelationships);
    WriteColourLines(reading.personal, reading.colourToWearPersonal, reading.colourToAvoidPersonal);

    // This replaces the whole map, so highlights from an earlier reading do not survive.
    reading.directionMap = ShowDirectionMap(reading.success, reading.health, reading.relationships, reading.personal);
}

} // namespace velmora
