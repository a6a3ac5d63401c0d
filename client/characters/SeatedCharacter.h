// The client's figure at a seat of a card room: a computer character (body, mouth and face
// layers, idle habits, lip-synced lines), a human player shown as a silhouette with a name, or
// nobody. It chooses the character's lines for game situations, lets friends and rivals at the
// table answer one another, and keeps the seat's copy of one game's block of a user record.
#pragma once

#include <cstdint>

#include "client/characters/CharacterPortrait.h"
#include "engine/script/Script.h"

class AnimatedView;
class ScreenObject;
class SoundEffect;
class View;
class ClientTextLabel;

namespace client {

class SeatButton;
class SeatedIdleScript;

// Kinds: 0-11 the computer characters.
inline constexpr std::int32_t kComputerCharacters = 12;
inline constexpr std::int32_t BOARD_HUMAN = 12;
inline constexpr std::int32_t kEmptySeat = 13;
// Only when set: a computer character not yet seated in the room.
inline constexpr std::int32_t kFreeCharacter = 14;

// Layout flags.
inline constexpr std::uint32_t kLayoutLargeButton = 0x01;  // 233 x 196 button, else 100 x 84
inline constexpr std::uint32_t kLayoutViewSet1 = 0x02;     // view set 1; with 0x04 no plate
inline constexpr std::uint32_t kLayoutNoPlate = 0x04;      // no plate unless both are clear
inline constexpr std::uint32_t kLayoutViewSet4 = 0x10;     // view set 4; anchors at the plate's left

inline constexpr std::int32_t kNoShadow = 255;
inline constexpr std::int32_t kRecordNameLength = 15;
inline constexpr std::int32_t kSeatGameBlockSize = 256;
inline constexpr std::int32_t kUsedLineSlots = 1000;
inline constexpr std::int32_t kFidgetSlots = 10;

// The client character record ("PLYR", type 10, id = kind + 1) and its face record.
inline constexpr std::int32_t kCharacterRecordSize = 221;  // through the name length
inline constexpr std::int32_t kFaceRecordSize = 48;

// One view set of a character record.
struct SeatedViewSet {
    std::int32_t bodyView = 0;
    std::int32_t mouthView = 0;
    std::int32_t mouthX = 0;
    std::int32_t mouthY = 0;
    std::int32_t idleMouthView = 0;
    std::int32_t faceView = 0;
    std::int32_t faceX = 0;
    std::int32_t faceY = 0;
    std::int32_t fidgetViews[kFidgetSlots] = {};
};

// The values of a character record (views of all three sets; name not terminated, inside the data).
struct SeatedRecord {
    SeatedViewSet sets[3];  // [0] view set 0, [1] view set 4, [2] view set 1
    std::int32_t speechBase = 0;
    std::int32_t fidgetBase = 0;   // view set 1
    std::int32_t fidgetCount1 = 0; // view set 1
    std::int32_t idleGroup = 0;
    std::int32_t faceRecord = 0;
    std::int32_t fidgetCount = 0;  // view sets 0 and 4
    std::int32_t fidgetGroups[kFidgetSlots] = {};
    const char* name = nullptr;
    std::int32_t nameLength = 0;
};

// Reads a character record field by field; false when it is shorter than its fixed part. The
// name's length is cut to the bytes present.
bool ReadSeatedRecord(const std::uint8_t* data, std::uint32_t size, SeatedRecord* record);
// Reads a face record's three sets into the record; false when it is too short.
bool ReadFaceRecord(const std::uint8_t* data, std::uint32_t size, SeatedRecord* record);

// A saved-game seat record: 20 bytes, kept packed in the saved-game seat table.
struct SavedSeatRecord {
    static constexpr std::int32_t kSize = 20;
    static constexpr std::int32_t kNameSize = 16;
    std::uint8_t kind = 0;       // 0 empty, 1 registered human, 2 computer
    std::uint8_t character = 0;  // computer only
    std::uint8_t shadow = 0;     // human only
    std::uint8_t setting = 0;    // computer only: its setting byte for the room
    char name[kNameSize] = {};   // human only, NUL-terminated

    void Read(const std::uint8_t* bytes);
    void Write(std::uint8_t* bytes) const;
};
inline constexpr std::uint8_t kSavedSeatEmpty = 0;
inline constexpr std::uint8_t kSavedSeatHuman = 1;
inline constexpr std::uint8_t kSavedSeatComputer = 2;

// The saved-game seat record of a seat, as the room's store holds it; false when there is none.
using SavedSeatSource = bool (*)(std::int32_t index, SavedSeatRecord* record);
void SetSavedSeatSource(SavedSeatSource source);

class SeatedCharacter : public CharacterPortrait {
public:
    static constexpr std::int32_t kTalkFirstState = 30;
    static constexpr std::int32_t kTalkLastState = 33;

    // x, y: the body's place. Kind 14 resolves to a free computer character. A name is cut to
    // 15 characters and the seat then carries the signed-in user's record name and shadow.
    SeatedCharacter(std::int32_t x, std::int32_t y, std::int32_t seat, std::int32_t kind, std::uint32_t layoutFlags,
                    bool buttonEnabled, const char* name);
    // Leaves both room lists; deletes the face, plate, label and button.
    ~SeatedCharacter() override;

    void SetKind(std::int32_t kind);
    std::int32_t GetKind() const { return kind_; }
    // The portrait name into out (size bytes, terminated).
    void GetName(char* out, std::int32_t size) const;
    using CharacterPortrait::GetName;
    std::int32_t GetShadow() const { return shadow_; }
    // Then Refresh.
    void SetShadow(std::int32_t shadow);
    bool IsBoardHuman() const { return kind_ == BOARD_HUMAN; }
    bool IsSignedInUser() const;
    const char* GetRecordName() const { return recordName_; }
    // 2 in a network game; else this character's byte of the room's per-room table.
    std::int32_t GetCharacterSetting() const;
    std::uint32_t GetLayoutFlags() const { return layoutFlags_; }
    // 0, 1 or 4.
    std::int32_t GetViewSet() const;
    bool HasPlate() const { return (layoutFlags_ & (kLayoutViewSet1 | kLayoutNoPlate)) == 0; }

    // The character record of the kind, for the view set of the layout; false without one.
    bool LoadCharacter(std::int32_t kind);
    // Shows the layers (and the plate with the name), gives the body an idle script, shows the
    // seat button.
    void Refresh();
    // Hides body and mouth, the plate and label when asked, and the seat button.
    void Hide(bool withPlate);
    using CharacterPortrait::Hide;
    // Body and button at (x, y), the layers at their offsets, the plate along; pans the speech.
    void MoveTo(std::int32_t x, std::int32_t y);
    std::int32_t GetX() const { return x_; }
    std::int32_t GetY() const { return y_; }
    // The name plate (null without one).
    View* GetPortraitView() const;
    ClientTextLabel* GetNameLabel() const;
    // Where cards and chips fly to.
    std::int32_t GetAnchorX() const;
    std::int32_t GetAnchorY() const;
    POINT GetSpot(std::int32_t seat) const override;
    // The plate's picture by the room and game; lit for the highlighted player.
    void SetNamePlatePicture(bool lit);

    // The body's script is in states 30-33.
    bool IsTalking() const override;
    // Ends the phrase being spoken (the line then finishes as if it had ended).
    void CutSpeech() override;
    // Ends the line without its closing steps; the idle script starts again in 3-5 seconds.
    void StopTalking() override;

    // The seat's game block, for a human while the current card game is 0-12: 0 when the
    // player's user file is not found.
    bool LoadGameData();
    // The signed-in user's own block of the current record, else the seat's copy.
    const std::uint8_t* GetGameData() const;
    std::uint8_t* GetSeatGameBlock() { return gameBlock_; }
    // Offline, for a human, game 0-12: written back to the player's user file.
    void StoreGameData();
    // The seat from the saved-game seat record of the index; shown (refreshed) or hidden.
    void RestoreSavedSeat(std::int32_t index, bool show);
    void RestoreSavedSeat(const SavedSeatRecord& record, bool show);

    // Speaks a line for a game situation, or cues the caller after pause ticks when it does not
    // speak. A request while the body has no script is dropped without cueing.
    void DoLipSyncComplete(std::int32_t gameSpecificSituation, std::int32_t genericSituation, double chanceGeneric,
                           double importance, Script* caller, std::int32_t pause = 0);
    // Chooses an unused line of the group's n lines, marks it and hands it to the idle script.
    std::int32_t PickSyncLine(std::int32_t group, std::int32_t n);
    // The phrase count of the situation's group, 0 for none.
    std::int32_t CountLines(std::int32_t situation);
    // Random(12) until the room holds no such character (at most 10000 draws).
    static std::int32_t PickFreeCharacter();
    // Used-line marks, by group relative to the speech base.
    bool IsLineUsed(std::int32_t group, std::int32_t line) const;

    // What the idle script reads.
    const SeatedRecord& GetRecord() const { return record_; }
    std::int32_t GetBodyViewId() const { return bodyViewId_; }
    std::int32_t GetMouthViewId() const { return mouthViewId_; }
    std::int32_t GetSpeechBase() const { return record_.speechBase; }
    const SeatedViewSet& CurrentSet() const;
    AnimatedView* GetFaceView() const;
    SeatButton* GetSeatButton() const;
    SoundEffect* GetSoundEffect() const { return effect_; }
    SeatedIdleScript* GetIdleScript() const;
    void BeforeBodyUpdate() override;

private:
    void JoinRoomLists();
    void LeaveRoomLists();
    void TakeSignedInUser();
    void ClearUsedLines();
    void ShowLayers();
    // The friend or rival who answers, or null.
    SeatedCharacter* PickNeighbour(bool* rival);

    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t mouthX_ = 0;
    std::int32_t mouthY_ = 0;
    std::int32_t faceX_ = 0;
    std::int32_t faceY_ = 0;
    std::uint32_t layoutFlags_ = 0;
    std::int32_t kind_ = kEmptySeat;
    char recordName_[kRecordNameLength + 1] = {};
    std::int32_t shadow_ = kNoShadow;
    std::int32_t bodyViewId_ = 0;
    std::int32_t mouthViewId_ = 0;
    std::int32_t faceViewId_ = 0;
    SeatedRecord record_;
    ScreenObject* faceObject_ = nullptr;
    ScreenObject* plateObject_ = nullptr;
    ScreenObject* labelObject_ = nullptr;
    ScreenObject* buttonObject_ = nullptr;
    SoundEffect* effect_ = nullptr;
    std::uint8_t gameBlock_[kSeatGameBlockSize] = {};
    bool usedLines_[kUsedLineSlots] = {};
};

// The first computer character of that number in the current room, or null.
SeatedCharacter* FindSeatedCharacter(std::int32_t character);

// The body's script: idle phrases and habits, and the lines of DoLipSyncComplete (states 30-33).
class SeatedIdleScript : public Script {
public:
    explicit SeatedIdleScript(SeatedCharacter* character);
    // A caller still waiting is cued.
    ~SeatedIdleScript() override;
    void EnterState(std::int32_t state) override;

    // Sends the script to state 30 at the next frame with the group to speak. A caller still
    // waiting from an earlier line is cued now.
    void StartLine(std::int32_t group, Script* caller, std::int32_t pause);
    void SetLine(std::int32_t line) { line_ = line; }
    // Cues a waiting caller at once and forgets it.
    void ReleaseCaller();
    // A caller whose cue has fallen due is cued (from the body view's pass).
    void DeliverDueCue();
    bool HasCaller() const { return link_ != nullptr; }
    std::int32_t GetGroup() const { return group_; }
    std::int32_t GetLine() const { return line_; }
    char GetGesture() const { return gesture_; }

private:
    SeatedCharacter* character_;
    std::int32_t group_ = 0;
    std::int32_t line_ = 0;
    // Holds the caller; deleting it cues the caller unless the caller went first.
    Script* link_ = nullptr;
    std::int32_t pause_ = 0;
    std::int32_t startTick_ = 0;
    std::int32_t cueTick_ = -1;
    char gesture_ = 0;
};

}  // namespace client
