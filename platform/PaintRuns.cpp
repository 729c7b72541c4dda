#include "platform/PaintRuns.h"

#include <algorithm>
#include <limits>

long PaintRuns::indexAt(long pos) const
{
    auto it = std::upper_bound(runs_.begin(), runs_.end(), pos, [](long p, const Run& r) { return p < r.start; });
    return static_cast<long>(it - runs_.begin()) - 1;
}

long PaintRuns::valueAt(long pos) const
{
    const long i = indexAt(pos);
    return i < 0 ? 0 : runs_[static_cast<size_t>(i)].value;
}

long PaintRuns::runEnd(long pos) const
{
    const long i = indexAt(pos);
    const size_t next = static_cast<size_t>(i + 1);
    return next < runs_.size() ? runs_[next].start : std::numeric_limits<long>::max();
}

void PaintRuns::fill(long start, long end, long value)
{
    if (end <= start)
        return;
    const long after = valueAt(end);
    auto first = std::lower_bound(runs_.begin(), runs_.end(), start, [](const Run& r, long p) { return r.start < p; });
    auto last = std::upper_bound(first, runs_.end(), end, [](long p, const Run& r) { return p < r.start; });
    // [first, last) are the runs that start inside [start, end]; the one at end is replaced by
    // the run that goes on after the range.
    const long at = static_cast<long>(first - runs_.begin());
    const Run inserted[] = {{start, value}, {end, after}};
    if (last - first >= 2) {
        *first = inserted[0];
        *(first + 1) = inserted[1];
        runs_.erase(first + 2, last);
    } else if (last - first == 1) {
        *first = inserted[0];
        runs_.insert(first + 1, inserted[1]);
    } else {
        runs_.insert(first, std::begin(inserted), std::end(inserted));
    }
    merge(at + 1);
    merge(at);
    if (!runs_.empty() && runs_.front().value == 0)
        runs_.erase(runs_.begin());
}

// Drops the run at index when it goes on with the value of the one before it (or is unpainted at
// the start).
void PaintRuns::merge(long index)
{
    if (index < 0 || index >= static_cast<long>(runs_.size()))
        return;
    const auto i = static_cast<size_t>(index);
    const long before = index == 0 ? 0 : runs_[i - 1].value;
    if (runs_[i].value == before)
        runs_.erase(runs_.begin() + index);
}

std::vector<PaintRuns::Painted> PaintRuns::paintedIn(long start, long end) const
{
    std::vector<Painted> out;
    for (auto i = static_cast<size_t>(std::max(0L, indexAt(start))); i < runs_.size() && runs_[i].start < end; ++i) {
        if (runs_[i].value == 0)
            continue;
        const long to = i + 1 < runs_.size() ? std::min(runs_[i + 1].start, end) : end;
        out.push_back({std::max(runs_[i].start, start), to, runs_[i].value});
    }
    return out;
}

void PaintRuns::insert(long pos, long length)
{
    if (runs_.empty() || length <= 0)
        return;
    const long before = pos > 0 ? valueAt(pos - 1) : 0;
    const long value = valueAt(pos) == 0 ? 0 : before;
    // The run in front grows when the new text takes its value; otherwise the new text is
    // unpainted and grows the unpainted run that starts at pos, which stays where it is.
    auto it = std::lower_bound(runs_.begin(), runs_.end(), pos, [](const Run& r, long p) { return r.start < p; });
    if (value != before)
        ++it;
    for (; it != runs_.end(); ++it)
        it->start += length;
}

void PaintRuns::erase(long pos, long length)
{
    if (runs_.empty() || length <= 0)
        return;
    const long end = pos + length;
    const long after = valueAt(end);
    auto first = std::lower_bound(runs_.begin(), runs_.end(), pos, [](const Run& r, long p) { return r.start < p; });
    auto last = std::upper_bound(first, runs_.end(), end, [](long p, const Run& r) { return p < r.start; });
    const long at = static_cast<long>(first - runs_.begin());
    first = runs_.erase(first, last);
    first = runs_.insert(first, {pos, after});
    for (++first; first != runs_.end(); ++first)
        first->start -= length;
    merge(at + 1);
    merge(at);
    if (!runs_.empty() && runs_.front().value == 0)
        runs_.erase(runs_.begin());
}
