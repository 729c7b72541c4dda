/*
 * Walks a line of UTF-8 one character at a time in either direction, keeping the byte and the
 * UTF-16 count of each place together; placeOfUnits and placeOfByte go from the place given
 * through next and previous.
 */
#include "platform/Utf8Line.h"

namespace {

// F0 and above is the only width that counts two code units.
int utf8Width(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1; // a continuation byte; not reached at a character boundary
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

TextPlace Utf8Line::next(TextPlace place) const
{
    const int width = utf8Width(bytes[place.byte - start]);
    return {place.byte + width, place.units + (width == 4 ? 2 : 1)};
}

TextPlace Utf8Line::previous(TextPlace place) const
{
    long byte = place.byte - 1;
    // Steps back over at most three continuation bytes, never past the line's start, to the
    // character's lead byte.
    while (byte > start && place.byte - byte < 4 && isContinuation(bytes[byte - start]))
        --byte;
    return {byte, place.units - (place.byte - byte == 4 ? 2 : 1)};
}

TextPlace Utf8Line::placeOfUnits(TextPlace from, long units) const
{
    TextPlace place = from;
    if (place.units < units) {
        // Asked for units 2 over "a" and a four-byte character, this passes units 1 and stops at
        // 3, the boundary after the pair.
        while (place.units < units && place.byte < end)
            place = next(place);
        return place;
    }
    // Back while the character in front still ends at or after `units`.
    while (place.byte > start) {
        const TextPlace before = previous(place);
        if (before.units < units)
            break;
        place = before;
    }
    return place;
}

TextPlace Utf8Line::placeOfByte(TextPlace from, long byte) const
{
    TextPlace place = from;
    // Back first to a boundary at or before byte, then forward while the next boundary does not
    // pass it.
    while (place.byte > byte && place.byte > start)
        place = previous(place);
    while (place.byte < end) {
        const TextPlace after = next(place);
        if (after.byte > byte)
            break;
        place = after;
    }
    return place;
}
