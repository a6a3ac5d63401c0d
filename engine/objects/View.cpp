/*
 * Turns a view id into a picture and a rectangle, and marks that rectangle dirty as the view
 * moves, hides or changes cel. Init gets the placement record or picture from the library, and the
 * view holds its picture until ReleasePicture returns it. The picture object may be shared, so
 * Draw and ContainsPoint select this view's loop and cel again before using it.
 */
#include "engine/objects/View.h"

#include <algorithm>

#include "engine/graphics/Picture.h"
#include "engine/objects/ObjectRules.h"
#include "engine/objects/Placement.h"
#include "engine/panel/Panel.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/window/MainWindow.h"

namespace {

// Areas that do not overlap give a left beyond the right or a top beyond the bottom, so Draw tests
// the result before it blits.
RECT Intersect(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

}  // namespace

View::View() = default;

View::~View() { ReleasePicture(); }

void View::SetLibrary(ResourceLibrary* library) { library_ = library; }

void View::ReleasePicture() {
    Picture* picture = picture_;
    picture_ = nullptr;
    if (picture && picture->Library()) picture->Library()->Release(picture);
}

void View::Init() {
    ScreenObject::Init();
    ReleasePicture();
    ResourceLibrary* library = library_ ? library_ : DefaultResourceLibrary();
    drawRect_ = Rect();
    if (viewId_ != 0 && library) {
        // The client places its views itself.
        ResourceHandle* record = ClientObjectRules() ? nullptr : library->Get(kResourcePlacement, viewId_);
        auto* bytes = record ? static_cast<std::uint8_t*>(record->Data()) : nullptr;
        Placement placement;
        if (bytes && ReadPlacement(bytes, record->Size(), &placement)) {
            // A position set beforehand wins over the record, and one nonzero coordinate is
            // enough: a view at 50, 0 with a record at 10, 20 sized 100 by 40 gets the rectangle
            // 50, 0, 150, 40. Only a view at 0, 0 takes the record's own position.
            if (left_ != 0 || top_ != 0) {
                // The cached record keeps the position while it stays cached.
                WritePlacementPosition(bytes, left_, top_);
                ReadPlacement(bytes, record->Size(), &placement);
            }
            drawRect_ = placement.Rect();
            if (placement.pictureId != 0)
                picture_ = static_cast<Picture*>(library->Get(kResourcePicture, static_cast<std::uint16_t>(placement.pictureId)));
        } else {
            picture_ = static_cast<Picture*>(library->Get(kResourcePicture, viewId_));
            if (picture_ && picture_->Data()) {
                drawRect_.right = left_ + picture_->GetWidth();
                drawRect_.bottom = top_ + picture_->GetHeight();
            }
        }
        if (record) library->Release(record);
        // A picture without data is given back at once, so later code need only test picture_.
        if (picture_ && !picture_->Data()) ReleasePicture();
        left_ = drawRect_.left;
        top_ = drawRect_.top;
        right_ = drawRect_.right;
        bottom_ = drawRect_.bottom;
    }
    if (picture_) {
        // The loop is selected before its cels are counted: a shared picture may stand at
        // another view's loop.
        lastLoop_ = picture_->LoopCount() - 1;
        // The outer max covers a picture with no loops, where lastLoop_ is -1 and the result is
        // still 0.
        loop_ = std::max(0, std::min(loop_, lastLoop_));
        picture_->SelectLoop(loop_);
        lastCel_ = picture_->CelCount() - 1;
        cel_ = std::max(0, std::min(cel_, lastCel_));
        picture_->SelectCel(cel_);
    } else {
        cel_ = std::max(0, std::min(cel_, lastCel_));
        loop_ = std::max(0, std::min(loop_, lastLoop_));
    }
}

// The hidden flag is not tested here: Hide has already set it and still needs the old area
// repainted.
void View::MarkDirtyIfPanelShown(const RECT& rect) const {
    if (!initialised_ || !panel_) return;
    if (!ClientObjectRules() && !panel_->IsShown()) return;
    MarkDirty(rect);
}

void View::Hide() {
    if (hidden_) return;
    hidden_ = true;
    MarkDirtyIfPanelShown(drawRect_);
}

void View::Show() {
    if (!hidden_) return;
    hidden_ = false;
    MarkDirtyIfPanelShown(drawRect_);
}

void View::Draw(const RECT& clip) {
    if (picture_) {
        picture_->SelectLoop(loop_);
        picture_->SelectCel(cel_);
    }
    const RECT area = Intersect(drawRect_, clip);
    if (!picture_ || !panel_ || hidden_) return;
    MainWindow* window = panel_->GetWindow();
    Picture* target = window ? window->BackBuffer() : nullptr;
    if (!target || RectEmpty(area)) return;
    // The source is relative to the view: with the view at x 100 and the clip starting at 120,
    // copying begins at column 20 of the cel.
    const RECT source = {area.left - drawRect_.left, area.top - drawRect_.top, area.right - drawRect_.left,
                         area.bottom - drawRect_.top};
    picture_->Blit(target, area, source, true, alpha_);
}

void View::MoveTo(std::int32_t x, std::int32_t y) {
    if (ClientObjectRules() && x == left_ && y == top_) return;
    const bool shown = initialised_ && !hidden_;
    if (shown) MarkDirty(drawRect_);
    ScreenObject::MoveTo(x, y);
    drawRect_ = Rect();
    if (shown) MarkDirty(drawRect_);
}

std::int32_t View::ContainsPoint(std::int32_t x, std::int32_t y) const {
    if (!ScreenObject::ContainsPoint(x, y)) return 0;
    if (!picture_ || !maskHitTest_) return 1;
    picture_->SelectLoop(loop_);
    picture_->SelectCel(cel_);
    return picture_->PixelAt(x - left_, y - top_) != 0 ? 1 : 0;
}

void View::SetView(std::int32_t id) {
    // The id is cut to 16 bits before the comparison, so 65537 counts as 1.
    const auto stored = static_cast<std::uint16_t>(id);
    if (stored == viewId_) return;
    viewId_ = stored;
    if (!initialised_) return;
    MarkDirty(drawRect_);
    // The qualified call reloads only this class's part and does not run a derived Init again. The
    // view keeps its present position unless that is 0, 0, as Init prefers it to the record's.
    View::Init();
    if (!hidden_) MarkDirty(drawRect_);
}

void View::SetCel(std::int32_t cel) {
    if (!initialised_) {
        // The cel count is unknown until Init, which clamps the stored value.
        cel_ = cel;
        return;
    }
    const std::int32_t clamped = std::max(0, std::min(cel, lastCel_));
    if (ClientObjectRules()) {
        if (clamped == cel_) return;
        cel_ = clamped;
        MarkDirty(drawRect_);
        return;
    }
    if (cel == cel_) return;
    cel_ = clamped;
    MarkDirty(drawRect_);
}

void View::SetAlpha(std::uint8_t alpha) {
    alpha_ = alpha;
    if (initialised_ && !hidden_) MarkDirty(drawRect_);
}
