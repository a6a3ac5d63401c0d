// The client's figure of a character: a body view and a mouth view at a seat, with a name. It has
// no speech or idle script of its own; the seated character supplies both. It is the seat's
// character as the poker table knows it, so a PlayerSeat can hold the client's figure.
#pragma once

#include <cstdint>

#include "poker/players/TableCharacter.h"

class AnimatedView;
class ScreenObject;

namespace client {

class CharacterPortrait : public ::TableCharacter {
public:
    static constexpr std::int32_t kBodyPriority = 111;
    static constexpr std::int32_t kMouthPriority = 110;

    CharacterPortrait(std::int32_t seat, std::int32_t characterId);
    // Deletes the views (each with its script and cel animator) and the name.
    ~CharacterPortrait() override;

    // Nothing here.
    virtual void PlaceAtSeat(std::int32_t seat);
    // Nothing here.
    virtual void CutSpeech();
    // The mouth is running a cel animator.
    virtual bool IsTalking() const;

    // Placed at the seat; the mouth (when it has a view id) and the body shown.
    void Show() override;
    void Hide() override;
    // Nothing here.
    void StopTalking() override;
    const char* GetName() const override { return name_ ? name_ : ""; }
    // The body's place.
    POINT GetSpot(std::int32_t seat) const override;
    // Without lines of its own the figure only cues the script at the next frame.
    void React(std::int32_t comment, std::int32_t category, Script* cue) override;

    // An owned copy; null clears it.
    void SetName(const char* name);
    std::int32_t GetSeat() const { return seatNumber_; }
    // Null once the panel that holds them has deleted them.
    AnimatedView* GetBodyView() const;
    AnimatedView* GetMouthView() const;
    // Called by the body view at the start of each of its passes.
    virtual void BeforeBodyUpdate() {}

protected:
    // The panel deletes the views when it goes first, and then clears these.
    ScreenObject* bodyObject_ = nullptr;
    ScreenObject* mouthObject_ = nullptr;
    char* name_ = nullptr;
};

}  // namespace client
