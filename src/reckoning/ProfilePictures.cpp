/*
 * Fills a reading's element, colour and trigram picture fields from the header's constant lists,
 * matching each of the reading's texts against the list keys.
 */
#include "reckoning/ProfilePictures.h"

#include "reckoning/KuaReading.h"

#include <string>

namespace velmora {

namespace {

template <std::size_t N>
void Pick(const std::array<PictureEntry, N>& list, const std::string& key, std::string& picture) {
    for (const PictureEntry& entry : list) {
        // Case and blanks count, and the first equal key wins; "earth" or "Earth " finds no
        // picture.
        if (entry.key == key) {
            picture = entry.file;
            return;
        }
    }
}

} // namespace

void ShowProfilePictures(KuaReading& reading) {
    Pick(ElementPictures, reading.element, reading.elementPicture);
    Pick(ColourPictures, reading.colour, reading.colourPicture);
    Pick(TrigramPictures, reading.trigram, reading.trigramPicture);
}

} // namespace velmora
