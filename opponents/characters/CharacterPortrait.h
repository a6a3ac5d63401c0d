// The animated figure of a character at the card table: a body view and a mouth view, lip-synced
// speech through its own sound effect, and idle fidgets. TableCharacter fills in the record values
// and the placement; the seat shows, hides and silences it.
#pragma once

#include <cstdint>

#include "engine/script/Script.h"
#include "opponents/characters/CharacterRecord.h"
#include "poker/players/TableCharacter.h"

class AnimatedView;
class ScreenObject;
class ResourceLibrary;
class SoundEffect;

// The characters' own classes. The poker game knows a character by its TableCharacter interface
// (the global one) and makes it through the computer players' service; these implement it.
namespace characters {

// The figure of a table character (the table character's interface, drawn and voiced).
class CharacterPortrait : public ::TableCharacter {
public:
    static constexpr std::int32_t kBodyPriority = 111;
    static constexpr std::int32_t kMouthPriority = 110;

    CharacterPortrait(std::int32_t seat, std::int32_t characterId);
    // Stops both views' speech, deletes the views, the name, an own library and the effect.
    ~CharacterPortrait() override;

    // Does nothing here; TableCharacter places the figure for its seat.
    virtual void PlaceAtSeat(std::int32_t seat);
    // Speaks phrase group n x stride + speech base on the mouth and cues the caller once when it
    // is done. Without a voice or a sound device the caller's next step runs at once, before
    // this returns.
    virtual void Speak(Script* caller, std::int32_t n);

    // Places the figure, shows it and starts idling from the next frame.
    void Show() override;
    // Ends any speech (an interrupted caller is cued), hides both views and drops their scripts.
    void Hide() override;
    // Ends the speech queues of both views as if their phrases had finished.
    void StopTalking() override;
    const char* GetName() const override { return name_ ? name_ : ""; }
    // The figure's anchor for the seat; the seat places the nameplate from it.
    POINT GetSpot(std::int32_t seat) const override;

    std::int32_t GetSeat() const { return seatNumber_; }
    bool GetFacing() const { return facing_; }
    const PortraitRecord& GetRecord() const { return record_; }
    // The figure's spot for a seat 0-7; (0, 0) for one never set or another number.
    void GetAnchor(std::int32_t seat, std::int32_t* x, std::int32_t* y) const;
    // Null once the panel that holds them has deleted them.
    AnimatedView* GetBodyView() const;
    AnimatedView* GetMouthView() const;
    SoundEffect* GetSoundEffect() const { return effect_; }
    ResourceLibrary* GetLibrary() const { return library_; }

    // The body view id of the current facing.
    std::int32_t RestingBodyView() const;
    // Mouth view shown again (when there is a mouth) and the body back at rest.
    void RestoreFigure();
    // Ends the speech queue on a view (StopAll wakes its caller) and removes any cel animator.
    static void EndQueue(AnimatedView* view);
    // Both views, or false when either is gone.
    bool Views(AnimatedView** body, AnimatedView** mouth) const;

protected:
    // Takes ownership of a copy of the text.
    void SetName(const char* name, std::int32_t length);
    // Owns the library unless it is the default one.
    void SetLibrary(ResourceLibrary* library);
    void SetAnchor(std::int32_t seat, std::int32_t x, std::int32_t y);

    char* name_ = nullptr;
    // The panel deletes the views when it goes first, and then clears these.
    ScreenObject* bodyObject_ = nullptr;
    ScreenObject* mouthObject_ = nullptr;
    ResourceLibrary* library_ = nullptr;
    SoundEffect* effect_ = nullptr;
    bool facing_ = true;
    PortraitRecord record_;
    std::int32_t anchorX_[8] = {};
    std::int32_t anchorY_[8] = {};
};

// The body view's script while the figure idles: idle phrases on the mouth and fidgets on the
// body. It sleeps for good during a network game, without the help file, or with Attitude 0.
class PortraitIdleScript : public Script {
public:
    static constexpr std::int32_t kStopState = 99;

    explicit PortraitIdleScript(CharacterPortrait* portrait) : portrait_(portrait) {}
    ~PortraitIdleScript() override = default;
    void EnterState(std::int32_t state) override;

private:
    CharacterPortrait* portrait_;
};

// The body view's script while a phrase is spoken: cued by the mouth's queue when the phrase
// ends, it starts idling again, which deletes it and so cues the speaker's caller.
class PortraitTalkScript : public Script {
public:
    PortraitTalkScript(Script* caller, CharacterPortrait* portrait) : Script(caller), portrait_(portrait) {}
    ~PortraitTalkScript() override = default;
    void EnterState(std::int32_t state) override;

private:
    CharacterPortrait* portrait_;
};

// Attitude 0-9 and CardSpeed 0-9 as the main program's game manager holds them now (0 and 0
// without one).
std::int32_t CurrentAttitude();
std::int32_t CurrentCardSpeed();

}  // namespace characters
