#pragma once

// One line of the editor's text as it holds it, in valid UTF-8, walked character by character
// while counting UTF-16 code units (a character of four bytes counts two). A walk may start at any
// place that a walk from the start of the line passes (the line's start and end, or the result
// of an earlier walk on the same text) and goes forwards or backwards from there: it ends where
// the walk from the start of the line would, at a cost of the bytes between the two places.
struct TextPlace {
    long byte = 0;  // in the whole text
    long units = 0; // code units of the whole text in front of it
};

struct Utf8Line {
    const unsigned char* bytes = nullptr; // the line's first byte
    long start = 0;                       // the byte of the text it is
    long end = 0;                         // the byte after the line, its line break included

    // The first character boundary at or after `units`, the end of the line when there is none.
    TextPlace placeOfUnits(TextPlace from, long units) const;
    // The last character boundary at or before `byte`, within the line.
    TextPlace placeOfByte(TextPlace from, long byte) const;

private:
    TextPlace next(TextPlace place) const;
    TextPlace previous(TextPlace place) const;
};
