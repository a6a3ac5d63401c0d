/*
 * Collects changed rectangles and keeps them from overlapping, so that shared areas are not
 * redrawn twice. AddDirtyRect appends a record and calls MergeDirtyRects, which repeats
 * MergeOnePair until a scan finds nothing to merge. The list holds pointers, and the code that
 * takes a record out here also deletes it.
 */
#include "engine/window/DirtyRects.h"

#include "engine/graphics/Bitmap.h"

bool RectsOverlap(const RECT& a, const RECT& b) {
    // The intersection is not empty; rectangles that only share an edge, and empty ones, do not
    // overlap.
    const std::int32_t left = a.left > b.left ? a.left : b.left;
    // For spans 0 to 10 and 10 to 20 both left and right come out as 10, so left < right fails.
    const std::int32_t right = a.right < b.right ? a.right : b.right;
    const std::int32_t top = a.top > b.top ? a.top : b.top;
    const std::int32_t bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
    return left < right && top < bottom;
}

RECT RectsUnion(const RECT& a, const RECT& b) {
    // An empty b would still stretch the result; merging passes only overlapping pairs, which are
    // not empty.
    if (RectEmpty(a)) return b;
    return RECT{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top, a.right > b.right ? a.right : b.right,
                a.bottom > b.bottom ? a.bottom : b.bottom};
}

namespace {

// Merges the first overlapping pair; false when no two overlap.
bool MergeOnePair(ObjectList& list, DirtyMerge how) {
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        auto* a = static_cast<DirtyRect*>(list.At(i));
        for (std::int32_t j = i + 1; j < list.Count(); ++j) {
            auto* b = static_cast<DirtyRect*>(list.At(j));
            if (!RectsOverlap(a->rect_, b->rect_)) continue;
            if (how == DirtyMerge::kIntoFirst) {
                a->rect_ = RectsUnion(a->rect_, b->rect_);
                list.Remove(b);
                delete b;
                return true;
            }
            auto* merged = new DirtyRect(RectsUnion(a->rect_, b->rect_));
            // Without memory the two stay as they are: both still get redrawn.
            if (!merged) return false;
            list.Remove(a);
            list.Remove(b);
            delete a;
            delete b;
            list.PushBack(merged);
            return true;
        }
    }
    return false;
}

}  // namespace

void MergeDirtyRects(ObjectList& list, DirtyMerge how) {
    // A union can reach rectangles that were apart before: 0 to 10 joined with 8 to 22 now meets
    // 20 to 30. The scan therefore restarts, and it ends because each merge shortens the list by
    // one.
    while (MergeOnePair(list, how)) {
    }
}

void DeleteDirtyRects(ObjectList& list) {
    while (list.Count() > 0) {
        CountedObject* rect = list.At(0);
        list.Remove(rect);
        delete rect;
    }
}

void AddDirtyRect(ObjectList& list, const RECT& rect) {
    auto* dirty = new DirtyRect(rect);
    if (!dirty) return;
    list.PushBack(dirty);
    MergeDirtyRects(list, DirtyMerge::kUnionAtEnd);
}
