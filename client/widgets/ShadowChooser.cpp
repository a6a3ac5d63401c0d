/*
 * Keeps one shadow number and shows it both as a picture and as the thumb's place. Arrows, paging
 * and the released thumb all end in SetValue, which updates the three together. Ten steps with one
 * visible make the bar's range 9, the highest choice.
 */
#include "client/widgets/ShadowChooser.h"

#include <algorithm>

#include "client/widgets/ShadowPictures.h"
#include "engine/objects/View.h"

namespace {

constexpr std::int32_t kHighest = 9;

bool IsChoice(std::int32_t value) { return value >= 0 && value <= kHighest; }

}  // namespace

ShadowChooser::ShadowChooser() : ScrollBar(true) {}

ShadowChooser::~ShadowChooser() {
    ScreenObject* picture = picture_;
    picture_ = nullptr;
    delete picture;
}

View* ShadowChooser::GetPictureView() const { return static_cast<View*>(picture_); }

void ShadowChooser::Init() {
    ScrollBar::Init();
    Enable();
    // A second Init reuses the view and only sets it up again.
    if (!picture_) {
        auto* view = new View;
        if (!view) return;
        picture_ = view;
        view->SetOwnerSlot(&picture_);
    }
    View* view = GetPictureView();
    view->SetPanel(panel_);
    view->SetView(ShadowPictures::Get(0, ShadowPictures::kChooserColumn));
    view->MoveTo(kPictureX, kPictureY);
    view->SetPriority(kPicturePriority);
    view->Init();
}

void ShadowChooser::Show() {
    ScrollBar::Show();
    if (picture_) picture_->Show();
}

void ShadowChooser::Hide() { ScrollBar::Hide(); }

void ShadowChooser::Scroll(std::int32_t towardsStart, std::int32_t steps) {
    // From "no shadow" the arrows go on from the thumb's place, the start.
    const std::int32_t from = IsChoice(value_) ? value_ : 0;
    // With one step visible, a press beside the thumb moves by one, just like an arrow. At 9 a
    // step towards the end stays at 9.
    SetValue(towardsStart ? std::max(0, from - steps) : std::min(kHighest, from + steps));
}

void ShadowChooser::SetValue(std::int32_t value) {
    value_ = value;
    if (View* view = GetPictureView()) view->SetView(ShadowPictures::Get(value, ShadowPictures::kChooserColumn));
    // Without the check, 255 would lie beyond the range and send the thumb to the far end.
    SetThumbPosition(IsChoice(value) ? value : 0);
}

void ShadowChooser::SetShadow(std::int32_t shadow) { SetValue(shadow == 10 ? 6 : shadow); }
