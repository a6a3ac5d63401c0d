// The changed rectangles of the view, waiting to be redrawn into the back buffer, and how a list
// of them is kept free of overlaps.
#pragma once

#include <cstdint>

#include "engine/core/ObjectList.h"
#include "platform/win32.h"

// A changed rectangle of the view, waiting to be redrawn into the back buffer.
class DirtyRect : public EngineObject {
public:
    explicit DirtyRect(const RECT& rect) : rect_(rect) {}
    ~DirtyRect() override = default;
    RECT rect_;
};

// Their intersection is not empty (touching or empty rectangles do not overlap).
bool RectsOverlap(const RECT& a, const RECT& b);
// The rectangle covering both; an empty first one counts for nothing.
RECT RectsUnion(const RECT& a, const RECT& b);
// How an overlapping pair becomes one: both replaced by their union at the end of the list (the
// main program), or the first of the pair widened and the second deleted (the client).
enum class DirtyMerge { kUnionAtEnd, kIntoFirst };
// Merges, starting again from the first after every merge, until no two rectangles overlap.
void MergeDirtyRects(ObjectList& list, DirtyMerge how);
// Empties the list, deleting the records.
void DeleteDirtyRects(ObjectList& list);
// Appends a rectangle and merges the main program's way.
void AddDirtyRect(ObjectList& list, const RECT& rect);
