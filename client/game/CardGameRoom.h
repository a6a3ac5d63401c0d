// The client's base of the rooms in which characters sit round a card table: the backdrop chosen
// by the user or the season, music at entry, the room's lists of seated characters with the
// blinking highlight of the current player, the dealer button, the deletion of finished menu
// dialogs, the eject vote on a clicked player, two menu commands, and the celebration at the end
// of an offline game.
#pragma once

#include <cstdint>

#include "client/game/ClientRoom.h"
#include "client/wexo/PointerList.h"

class AnimatedView;
class EndAnimation;
class ScreenObject;
class Script;
class SoundEffect;

namespace client {
class SeatedCharacter;
}

class CardGameRoom : public ClientRoom {
public:
    static constexpr std::int32_t kDealerButtonPicture = 27634;
    static constexpr std::int32_t kDealerButtonPriority = 120;
    static constexpr std::int32_t kBlinkMs = 300;
    static constexpr std::int32_t kRandomBackdrop = -3;
    static constexpr std::int32_t kStandardStartBackdrop = 4025;
    static constexpr std::int32_t kRandomBackdropCount = 27;
    enum Season : std::int32_t { kWinter = 0, kSpring = 1, kSummer = 2, kFall = 3 };

    // The season and the backdrop from the user record; the user's song in a card room with
    // music on. Becomes the current card room.
    CardGameRoom();
    // Music stopped, the owned objects and the finished menu dialogs deleted, the lists emptied.
    ~CardGameRoom() override;

    // The room's default init, then the hidden dealer button.
    void Init() override;
    // A mouse press while the end animation runs stops it at once.
    std::int32_t HandleEvent(InputEvent& event) override;
    // Finished menu dialogs deleted, the end animation's finished script dropped, the highlight
    // blinked, then the room's default pass.
    void Update() override;

    // The operations the card rooms answer; the poker room overrides them.
    virtual void OnSeatChanged(client::SeatedCharacter* character, std::int32_t change);
    // With a session, a human character is put to an eject vote.
    virtual void OnCharacterClicked(client::SeatedCharacter* character);
    // The other player's character in a two-seat offline game; none here.
    virtual client::SeatedCharacter* GetOpponentCharacter() { return nullptr; }
    // The character the user chose in the room; none here.
    virtual client::SeatedCharacter* GetChosenCharacter() { return nullptr; }
    // Clears the saved-game seat table (the room's store; none in the base room).
    virtual void StoreSeats() {}
    virtual void StoreTable() {}
    virtual void RestoreSavedGame() {}
    virtual void ShowStandings() {}
    // The new card back or card faces take effect on every shown card.
    virtual void RefreshCards() {}
    virtual void StartNewGame() {}
    // 1 when the room may start a new game without asking (no hand played yet).
    virtual std::int32_t MayStartNewGameWithoutAsking() { return 1; }

    // In a card room (0-12): 4025 for a user whose start room is 9010, the season's backdrop for
    // 9012; then -3 becomes one of the 27 random backdrops. The room's picture.
    void SetBackdrop(std::int32_t picture);
    // Season from the setting (0 northern, 1 southern hemisphere by the date; 2-5 fixed) and a
    // date; a month outside 1-12 keeps the previous season.
    static std::int32_t SeasonFor(std::int32_t setting, std::int32_t month, std::int32_t day, std::int32_t previous);
    static std::int32_t SeasonBackdrop(std::int32_t season);
    static std::int32_t RandomBackdrop(std::int32_t index);
    void ComputeSeason();
    std::int32_t GetSeason() const { return season_; }
    // Commands 40054 and 40017 of the main window's menu: enabled when on and without a session.
    static void EnableMenuCommands(std::int32_t on);

    void HighlightCurrentPlayer(client::SeatedCharacter* character);
    void BlinkHighlight();
    client::SeatedCharacter* GetHighlighted() const { return highlighted_; }
    // Null hides the button; else beside the character (x + 84 with side bit 2, else x + 2; y + 70).
    void PlaceDealerButton(client::SeatedCharacter* character);
    AnimatedView* GetDealerButton() const;
    void StopAllTalking();
    // Skipped (the script cued at the next frame) with end animations off, a session, or more
    // than one human at the table.
    void StartEndAnimation(Script* script, const char* text);
    EndAnimation* GetEndAnimation() const;
    bool EndAnimationRunning() const;

    // The seated characters join and leave the room's lists (not owned).
    void AddCharacter(client::SeatedCharacter* character, bool human);
    void RemoveCharacter(client::SeatedCharacter* character);
    PointerList* GetCharacters() const { return characters_; }
    PointerList* GetHumanCharacters() const { return humans_; }
    SoundEffect* GetEndSoundEffect() const { return endSound_; }

protected:
    // Made by the derived room, deleted here.
    EngineObject* savedGameStore_ = nullptr;

private:
    client::SeatedCharacter* highlighted_ = nullptr;
    // Kept as screen objects so that the room panel deleting them first clears them.
    ScreenObject* dealerButton_ = nullptr;
    std::int32_t blinkOn_ = 0;
    std::uint32_t lastBlink_ = 0;
    EngineObject* secondObject_ = nullptr;
    PointerList* characters_ = nullptr;
    PointerList* humans_ = nullptr;
    std::int32_t season_ = kWinter;
    ScreenObject* endAnimation_ = nullptr;
    SoundEffect* sound_ = nullptr;
    SoundEffect* endSound_ = nullptr;
};

// The current room while it is a card room, else null.
CardGameRoom* CurrentCardGameRoom();
