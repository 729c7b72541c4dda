#pragma once

#include <vector>

// The painted colours of a text, kept as runs of bytes: each run starts where the value changes
// and lasts to the next one; 0 is unpainted. Edits move the runs as the editor control moves its
// own indicators, so that the two agree wherever both are kept.
class PaintRuns {
public:
    struct Run {
        long start;
        long value;
    };

    bool empty() const { return runs_.empty(); }
    void clear() { runs_.clear(); }
    // Paints [start, end) with value (0 unpaints it). Ranges painted in order from the start of
    // the text to its end add at the back and cost no moving.
    void fill(long start, long end, long value);
    long valueAt(long pos) const;
    // The end of the run at pos: where the value next changes (a large value after the last).
    long runEnd(long pos) const;
    struct Painted {
        long start;
        long end;
        long value;
    };
    // The painted parts of [start, end), in order.
    std::vector<Painted> paintedIn(long start, long end) const;

    // Text was inserted at pos: it takes the value of the text in front of it, except where the
    // text behind it is unpainted or it starts the text: then it is unpainted.
    void insert(long pos, long length);
    void erase(long pos, long length);

private:
    // The index of the run holding pos, or -1 before the first.
    long indexAt(long pos) const;
    void merge(long index);

    // Sorted by start, never two of one value in a row; the last is unpainted and lasts to the
    // end of the text.
    std::vector<Run> runs_;
};
