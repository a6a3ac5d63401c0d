/*
 * Joins a body view and a mouth view into one figure that is placed, shown, hidden and deleted as
 * a unit. The body view calls its portrait's BeforeBodyUpdate at each pass, which gives a derived
 * class a step ahead of the body's script. Either view may already have been deleted by its panel,
 * so the methods fetch them through GetBodyView and GetMouthView and test for null.
 */
#include "client/characters/CharacterPortrait.h"

#include <cstring>

#include "engine/core/Memory.h"
#include "engine/objects/AnimatedView.h"
#include "engine/script/Script.h"

namespace client {

namespace {

// The body view tells its portrait of each pass before its own script runs.
class PortraitBodyView : public AnimatedView {
public:
    explicit PortraitBodyView(CharacterPortrait* portrait) : portrait_(portrait) {}
    ~PortraitBodyView() override = default;
    void Update() override {
        portrait_->BeforeBodyUpdate();
        AnimatedView::Update();
    }

private:
    CharacterPortrait* portrait_;
};

}  // namespace

CharacterPortrait::CharacterPortrait(std::int32_t seat, std::int32_t characterId) : ::TableCharacter(seat, characterId) {
    auto* body = new PortraitBodyView(this);
    auto* mouth = new AnimatedView;
    if (body) {
        body->SetPriority(kBodyPriority);
        // The slot lets a deletion by the panel clear bodyObject_, so that the destructor does not
        // delete the view a second time.
        body->SetOwnerSlot(&bodyObject_);
    }
    if (mouth) {
        mouth->SetPriority(kMouthPriority);
        mouth->SetOwnerSlot(&mouthObject_);
    }
    bodyObject_ = body;
    mouthObject_ = mouth;
}

CharacterPortrait::~CharacterPortrait() {
    delete mouthObject_;
    delete bodyObject_;
    MemFree(name_);
    name_ = nullptr;
}

AnimatedView* CharacterPortrait::GetBodyView() const { return static_cast<AnimatedView*>(bodyObject_); }
AnimatedView* CharacterPortrait::GetMouthView() const { return static_cast<AnimatedView*>(mouthObject_); }

void CharacterPortrait::PlaceAtSeat(std::int32_t) {}

void CharacterPortrait::CutSpeech() {}

bool CharacterPortrait::IsTalking() const {
    AnimatedView* mouth = GetMouthView();
    return mouth && mouth->GetCelAnimator() != nullptr;
}

void CharacterPortrait::Show() {
    PlaceAtSeat(seatNumber_);
    AnimatedView* mouth = GetMouthView();
    if (mouth && mouth->GetView() != 0) mouth->Show();
    if (AnimatedView* body = GetBodyView()) body->Show();
}

void CharacterPortrait::Hide() {
    if (AnimatedView* mouth = GetMouthView()) mouth->Hide();
    if (AnimatedView* body = GetBodyView()) body->Hide();
}

void CharacterPortrait::StopTalking() {}

POINT CharacterPortrait::GetSpot(std::int32_t) const {
    AnimatedView* body = GetBodyView();
    return body ? POINT{body->GetLeft(), body->GetTop()} : POINT{0, 0};
}

void CharacterPortrait::React(std::int32_t, std::int32_t, Script* cue) {
    if (cue) cue->AdvanceAfter(0);
}

void CharacterPortrait::SetName(const char* name) {
    // The old copy is freed before name is read, so name must not be the pointer that GetName
    // returned. If the allocation fails, name_ stays null and GetName gives an empty string.
    MemFree(name_);
    name_ = nullptr;
    if (!name) return;
    const std::size_t length = std::strlen(name);
    name_ = static_cast<char*>(MemAlloc(static_cast<std::uint32_t>(length) + 1));
    if (name_) std::memcpy(name_, name, length + 1);
}

}  // namespace client
