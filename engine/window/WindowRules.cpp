#include <strings.h>

#include "engine/window/MainWindow.h"

bool WantsFullScreenWindow(const char* fullScreenSetting, std::int32_t screenWidth) {
    const bool settingSaysNo = fullScreenSetting && strcasecmp(fullScreenSetting, "No") == 0;
    return !settingSaysNo || screenWidth <= 640;
}

RECT CentredView(std::int32_t clientWidth, std::int32_t clientHeight) {
    std::int32_t left = (clientWidth - 640) / 2;
    std::int32_t top = (clientHeight - 480) / 2;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    return RECT{left, top, left + 640, top + 480};
}

bool PassesKeyDown(WPARAM virtualKey) { return (virtualKey >= 28 && virtualKey <= 31) || (virtualKey >= 33 && virtualKey <= 40); }

namespace {

// Rectangles that only share an edge do not overlap.
bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RECT Union(const RECT& a, const RECT& b) {
    return RECT{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top, a.right > b.right ? a.right : b.right,
                a.bottom > b.bottom ? a.bottom : b.bottom};
}

// Replaces the first overlapping pair by its union at the end; false when no two overlap.
bool MergeOnePair(ObjectList& list) {
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        auto* a = static_cast<DirtyRect*>(list.At(i));
        for (std::int32_t j = i + 1; j < list.Count(); ++j) {
            auto* b = static_cast<DirtyRect*>(list.At(j));
            if (!Overlap(a->rect_, b->rect_)) continue;
            auto* merged = new DirtyRect(Union(a->rect_, b->rect_));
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

void AddDirtyRect(ObjectList& list, const RECT& rect) {
    auto* dirty = new DirtyRect(rect);
    if (!dirty) return;
    list.PushBack(dirty);
    while (MergeOnePair(list)) {
    }
}
