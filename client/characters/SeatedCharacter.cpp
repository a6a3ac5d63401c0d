/*
 * Runs the figure in one seat: its pictures, name plate, button, stored game data and speech. A
 * character record supplies view ids, offsets and phrase groups, which LoadCharacter copies and
 * Refresh puts on the views. Refresh also gives the body its SeatedIdleScript, which loops through
 * idle phrases, rests and habits. DoLipSyncComplete decides whether and what to say, then hands a
 * phrase group to that script through StartLine; the script plays the line in steps and cues the
 * waiting caller at the end. The room lists must hold a seat only under its current kind, so
 * SetKind leaves them before a change and joins again after it.
 */
#include "client/characters/SeatedCharacter.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "client/characters/SeatedServices.h"
#include "client/characters/SpeechTables.h"
#include "client/objects/ClientCelAnimators.h"
#include "client/objects/ClientTextLabel.h"
#include "client/table/ClientSeatButton.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/DebugTrace.h"
#include "engine/objects/AnimatedView.h"
#include "engine/resource/ResourceHandle.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/settings/Random.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SpeechQueue.h"
#include "engine/text/TextLabel.h"

namespace client {

namespace {

// Lies outside the character numbers, so FindSeatedCharacter would return null for it.
constexpr std::int32_t kNone = 13;

// Character number -> two friends, two rivals (13 = none).
constexpr std::int32_t kNeighbours[kComputerCharacters][4] = {
    {8, kNone, 5, kNone},  {5, kNone, 7, kNone},  {9, kNone, 11, kNone}, {kNone, kNone, 10, 6},
    {7, kNone, 8, kNone},  {0, 1, kNone, kNone},  {10, kNone, 3, kNone}, {kNone, kNone, 4, 1},
    {4, kNone, 0, kNone},  {11, 2, kNone, kNone}, {6, 3, kNone, kNone},  {kNone, kNone, 9, 2},
};

// The start room in which each character may make the room's comment.
constexpr std::int32_t kCommentRoom[kComputerCharacters] = {9010, 9012, 9012, 9010, 9010, 9012,
                                                            9010, 9010, 9010, 9012, 9010, 9012};

// The override built in for the figure whose mouth is view 1041, in card game 9.
constexpr std::int32_t kOverrideMouth = 1041;
constexpr std::int32_t kOverrideGame = 9;
constexpr std::int32_t kOverrideFidgets[4] = {1435, 1436, 1437, 1442};

// The gesture figures' bodies.
constexpr std::int32_t kGestureBodyA = 1047;
constexpr std::int32_t kGestureBodyB = 1048;

// Reads four bytes with the lowest first: 0x34, 0x12, 0, 0 gives 0x1234, or 4660. Each byte is
// made unsigned before its shift so that a top byte of 128 or more does not overflow a signed int.
// The caller must have checked that at + 3 is inside the data.
std::int32_t Read32(const std::uint8_t* data, std::uint32_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(data[at]) | (static_cast<std::uint32_t>(data[at + 1]) << 8) |
                                     (static_cast<std::uint32_t>(data[at + 2]) << 16) |
                                     (static_cast<std::uint32_t>(data[at + 3]) << 24));
}

// Set 0 at 0, set 4 at 16, set 1 at 32 in the character record.
constexpr std::uint32_t kSetOffsets[3] = {0, 16, 32};
// The idle mouth views lie apart from the sets but in the same order: view set 0, then 4, then 1.
constexpr std::uint32_t kIdleMouthOffsets[3] = {72, 76, 80};
// Set 0 at 4, set 4 at 20, set 1 at 36 in the face record.
constexpr std::uint32_t kFaceOffsets[3] = {4, 20, 36};

// Guards the indexing of kNeighbours and kCommentRoom, which have rows for computer characters
// only.
bool IsComputer(std::int32_t kind) { return kind >= 0 && kind < kComputerCharacters; }

// A mouth queue that a stopped line can cut loose from its script.
class SeatedSpeechQueue : public SpeechQueue {
public:
    explicit SeatedSpeechQueue(Script* caller) : SpeechQueue(caller) {}
    ~SeatedSpeechQueue() override = default;
    // Without a caller the queue can be stopped or removed and the idle script is not moved on by
    // it.
    void Detach() { caller_ = nullptr; }
};

// Puts a new queue on the view as its cel animator but starts no phrase; the code that called Say
// does that on the returned queue. A null caller makes a queue whose end wakes nobody.
SeatedSpeechQueue* Say(AnimatedView* view, Script* caller, SoundEffect* effect) {
    auto* queue = new SeatedSpeechQueue(caller);
    if (!queue) return nullptr;
    view->SetCelAnimator(queue);
    queue->SetSoundEffect(effect);
    return queue;
}

// Holds a waiting caller: deleting it cues the caller, unless the caller was deleted first.
class CallerLink : public Script {
public:
    explicit CallerLink(Script* caller) : Script(caller) {}
    ~CallerLink() override = default;
};

}  // namespace

// Clears the record first, so a missing or short resource leaves no values from an earlier read.
// The name points into data and has no terminator: it must be copied before the resource is
// released.
bool ReadSeatedRecord(const std::uint8_t* data, std::uint32_t size, SeatedRecord* record) {
    *record = SeatedRecord{};
    if (!data || size < static_cast<std::uint32_t>(kCharacterRecordSize)) return false;
    // Index 1 of the sets holds view set 4 and index 2 holds view set 1; CurrentSet makes the same
    // translation.
    for (int s = 0; s < 3; ++s) {
        SeatedViewSet& set = record->sets[s];
        set.bodyView = Read32(data, kSetOffsets[s]);
        set.mouthView = Read32(data, kSetOffsets[s] + 4);
        set.mouthX = Read32(data, kSetOffsets[s] + 8);
        set.mouthY = Read32(data, kSetOffsets[s] + 12);
        set.idleMouthView = Read32(data, kIdleMouthOffsets[s]);
    }
    record->speechBase = Read32(data, 48);
    record->fidgetBase = Read32(data, 52);
    record->fidgetCount1 = Read32(data, 56);
    record->idleGroup = Read32(data, 68);
    record->faceRecord = Read32(data, 92);
    record->fidgetCount = Read32(data, 96);
    // With ten slots the three tables fill bytes 100 to 139, 140 to 179 and 180 to 219, right up
    // to the name's length byte at 220. View set 1 has no table of its own and counts up from
    // fidgetBase instead.
    for (int i = 0; i < kFidgetSlots; ++i) {
        record->sets[0].fidgetViews[i] = Read32(data, 100 + 4 * static_cast<std::uint32_t>(i));
        record->sets[1].fidgetViews[i] = Read32(data, 140 + 4 * static_cast<std::uint32_t>(i));
        record->fidgetGroups[i] = Read32(data, 180 + 4 * static_cast<std::uint32_t>(i));
    }
    const std::uint32_t stated = data[220];
    // The size check above must guarantee at least 221 bytes, or this subtraction would wrap to a
    // huge count. A stated length of 12 with 5 bytes present gives a name of 5.
    const std::uint32_t present = size - 221;
    record->name = reinterpret_cast<const char*>(data + 221);
    record->nameLength = static_cast<std::int32_t>(stated < present ? stated : present);
    return true;
}

// Fills only the face fields, so it must run after ReadSeatedRecord, which clears the whole
// record. Data that is too short leaves them as they were.
bool ReadFaceRecord(const std::uint8_t* data, std::uint32_t size, SeatedRecord* record) {
    if (!data || size < static_cast<std::uint32_t>(kFaceRecordSize)) return false;
    for (int s = 0; s < 3; ++s) {
        record->sets[s].faceView = Read32(data, kFaceOffsets[s]);
        record->sets[s].faceX = Read32(data, kFaceOffsets[s] + 4);
        record->sets[s].faceY = Read32(data, kFaceOffsets[s] + 8);
    }
    return true;
}

// Four single bytes come first and the name follows at byte 4; Write uses the same layout, so the
// two must change together. The buffer must hold 4 + kNameSize bytes.
void SavedSeatRecord::Read(const std::uint8_t* bytes) {
    kind = bytes[0];
    character = bytes[1];
    shadow = bytes[2];
    setting = bytes[3];
    std::memcpy(name, bytes + 4, kNameSize);
    // A name without its terminator stops at the record's end.
    name[kNameSize - 1] = '\0';
}

void SavedSeatRecord::Write(std::uint8_t* bytes) const {
    bytes[0] = kind;
    bytes[1] = character;
    bytes[2] = shadow;
    bytes[3] = setting;
    std::memcpy(bytes + 4, name, kNameSize);
}

namespace {
// One source serves all seats. It is null until SetSavedSeatSource is called, and restoring a seat
// by its index does nothing until then.
SavedSeatSource& SeatSource() {
    static SavedSeatSource source = nullptr;
    return source;
}
}  // namespace

void SetSavedSeatSource(SavedSeatSource source) { SeatSource() = source; }

// Builds the seat in a fixed order: views, character data, name, plate and label, button, sound
// effect, then the position and the room lists. No idle script exists yet; the first Refresh adds
// it.
SeatedCharacter::SeatedCharacter(std::int32_t x, std::int32_t y, std::int32_t seat, std::int32_t kind,
                                 std::uint32_t layoutFlags, bool buttonEnabled, const char* name)
    : CharacterPortrait(seat, kind), x_(x), y_(y), layoutFlags_(layoutFlags), kind_(kind) {
    auto* face = new AnimatedView;
    if (face) {
        face->SetPriority(kMouthPriority);
        face->SetOwnerSlot(&faceObject_);
    }
    faceObject_ = face;
    for (AnimatedView* view : {GetBodyView(), GetMouthView(), GetFaceView()}) {
        if (!view) continue;
        view->SetLibrary(nullptr);
        view->Init();
    }
    if (AnimatedView* body = GetBodyView()) body->MoveTo(x, y);
    // Picked before this seat joins the room lists, so the search for a free character cannot meet
    // this seat. The base class was given the raw kind, which is why characterId_ is set again
    // below.
    if (kind_ == kFreeCharacter) kind_ = PickFreeCharacter();
    characterId_ = kind_;
    if (IsComputer(kind_)) LoadCharacter(kind_);
    if (name) {
        // One byte longer than the copy and filled with zeros, so the name stays terminated when
        // strncpy cuts it at kRecordNameLength.
        char cut[kRecordNameLength + 1] = {};
        std::strncpy(cut, name, kRecordNameLength);
        SetName(cut);
        // Fetches the record name and shadow, but also puts the signed-in user's name on the
        // figure; the given name is therefore set again afterwards.
        TakeSignedInUser();
        SetName(cut);
    } else if (kind_ == BOARD_HUMAN) {
        TakeSignedInUser();
    } else if (kind_ == kEmptySeat) {
        SetName("");
    }
    if (HasPlate()) {
        auto* plate = new View;
        if (plate) {
            plate->SetOwnerSlot(&plateObject_);
            // Must be set before SetNamePlatePicture, which finds the plate through this pointer
            // and does nothing without it.
            plateObject_ = plate;
            SetNamePlatePicture(false);
            plate->SetCel(0);
            plate->SetPriority(kBodyPriority + 1);
            plate->Init();
            plate->MoveTo(x + 1, y + 84);
        }
        auto* label = new ClientTextLabel;
        if (label) {
            label->SetOwnerSlot(&labelObject_);
            labelObject_ = label;
            label->SetPriority(kBodyPriority + 2);
            label->SetAlignment(kAlignCentre | kAlignMiddle);
            label->Init();
            label->SetText(GetName());
        }
    }
    AnimatedView* body = GetBodyView();
    auto* button = new SeatButton(this, body ? body->GetPanel() : nullptr, x, y, (layoutFlags_ & kLayoutLargeButton) != 0,
                                  buttonEnabled);
    if (button) {
        button->SetOwnerSlot(&buttonObject_);
        buttonObject_ = button;
    }
    effect_ = new SoundEffect(nullptr);
    // Lines play even with the sound effects off.
    if (effect_) effect_->SetPriority(true);
    // The parts exist by now, so one call places them all; the label also takes its size from the
    // plate here, and the sound effect its pan.
    MoveTo(x, y);
    JoinRoomLists();
    // Needs the record name that TakeSignedInUser stored above, since that name selects the block
    // to load.
    if (kind_ == BOARD_HUMAN) LoadGameData();
    ClearUsedLines();
}

SeatedCharacter::~SeatedCharacter() {
    // Queues go before the script that they would wake.
    for (AnimatedView* view : {GetMouthView(), GetBodyView(), GetFaceView()}) {
        if (!view) continue;
        // A queue that still knew its caller could wake the idle script while the figure is being
        // taken apart.
        if (auto* queue = dynamic_cast<SeatedSpeechQueue*>(view->GetCelAnimator())) queue->Detach();
        view->SetCelAnimator(nullptr);
    }
    // Body and mouth are left to the base destructor. The idle script goes with the body, and its
    // own destructor cues a caller that still waits for a line.
    delete faceObject_;
    delete plateObject_;
    delete labelObject_;
    delete buttonObject_;
    LeaveRoomLists();
    delete effect_;
    effect_ = nullptr;
}

AnimatedView* SeatedCharacter::GetFaceView() const { return static_cast<AnimatedView*>(faceObject_); }
View* SeatedCharacter::GetPortraitView() const { return static_cast<View*>(plateObject_); }
ClientTextLabel* SeatedCharacter::GetNameLabel() const { return static_cast<ClientTextLabel*>(labelObject_); }
SeatButton* SeatedCharacter::GetSeatButton() const { return static_cast<SeatButton*>(buttonObject_); }

// Null until the first Refresh has put the script on the body, and again once the body is gone;
// callers must test the result.
SeatedIdleScript* SeatedCharacter::GetIdleScript() const {
    AnimatedView* body = GetBodyView();
    return body ? dynamic_cast<SeatedIdleScript*>(body->GetScript()) : nullptr;
}

// When both layout flags are set, view set 1 wins over view set 4.
std::int32_t SeatedCharacter::GetViewSet() const {
    if (layoutFlags_ & kLayoutViewSet1) return 1;
    if (layoutFlags_ & kLayoutViewSet4) return 4;
    return 0;
}

const SeatedViewSet& SeatedCharacter::CurrentSet() const {
    switch (GetViewSet()) {
        case 1: return record_.sets[2];
        case 4: return record_.sets[1];
        default: return record_.sets[0];
    }
}

// An empty seat stays out of the lists, so searches through the room's characters do not meet it.
// The kind must be final before this call.
void SeatedCharacter::JoinRoomLists() {
    if (kind_ != kEmptySeat) AddToRoomLists(this);
}

void SeatedCharacter::LeaveRoomLists() { RemoveFromRoomLists(this); }

// The copy in recordName_ is the key for later: IsSignedInUser compares it, and the registered
// user's block is read and written under it. strncpy adds no terminator to a name that fills the
// field, so one is set by hand.
void SeatedCharacter::TakeSignedInUser() {
    std::strncpy(recordName_, SignedInUserName(), kRecordNameLength);
    recordName_[kRecordNameLength] = '\0';
    SetName(recordName_);
    shadow_ = SignedInShadow();
}

void SeatedCharacter::ClearUsedLines() { std::memset(usedLines_, 0, sizeof usedLines_); }

// Cuts to size - 1 characters and always terminates: a size of 4 turns \"Human\" into \"Hum\".
void SeatedCharacter::GetName(char* out, std::int32_t size) const {
    if (!out || size < 1) return;
    std::strncpy(out, GetName(), static_cast<std::size_t>(size - 1));
    out[size - 1] = '\0';
}

void SeatedCharacter::SetShadow(std::int32_t shadow) {
    shadow_ = shadow;
    Refresh();
}

bool SeatedCharacter::IsSignedInUser() const {
    return kind_ == BOARD_HUMAN && std::strcmp(recordName_, SignedInUserName()) == 0;
}

std::int32_t SeatedCharacter::GetCharacterSetting() const {
    if (InNetworkGame()) return 2;
    return RoomCharacterSetting(kind_);
}

// Changes who sits here without redrawing the figure; the new pictures appear at the next Refresh.
// For a human the block is cleared first, so that nothing of the last occupant stays if
// LoadGameData finds no block, and the user's name is taken before the load that depends on it.
void SeatedCharacter::SetKind(std::int32_t kind) {
    LeaveRoomLists();
    kind_ = kind == kFreeCharacter ? PickFreeCharacter() : kind;
    characterId_ = kind_;
    if (kind_ == BOARD_HUMAN) {
        std::memset(gameBlock_, 0, sizeof gameBlock_);
        TakeSignedInUser();
        LoadGameData();
    } else if (kind_ == kEmptySeat) {
        std::memset(gameBlock_, 0, sizeof gameBlock_);
        shadow_ = kNoShadow;
        recordName_[0] = '\0';
        SetName("");
    } else {
        LoadCharacter(kind_);
    }
    JoinRoomLists();
    SetNamePlatePicture(false);
}

// Reads the character's resource, numbered one above its kind (character 0 is resource 1), then
// derives the ids and offsets for this seat's view set. Returns false when the resource is missing
// or too short; a missing face record does not change the result.
bool SeatedCharacter::LoadCharacter(std::int32_t kind) {
    ResourceLibrary* library = DefaultResourceLibrary();
    ResourceHandle* resource = library ? library->Get(kResourcePlayer, kind + 1) : nullptr;
    bool loaded = false;
    SeatedRecord record;
    if (resource) {
        loaded = ReadSeatedRecord(static_cast<const std::uint8_t*>(resource->Data()), resource->Size(), &record);
        // The name is copied before the record goes back.
        if (loaded && kind != BOARD_HUMAN) {
            // The length comes from a single byte, so at most 255 characters and the terminator
            // fit exactly.
            char name[256];
            std::memcpy(name, record.name, static_cast<std::size_t>(record.nameLength));
            name[record.nameLength] = '\0';
            SetName(name);
        }
        // The pointer leads into the resource's data, which must not be used after the release
        // below.
        record.name = nullptr;
        record.nameLength = 0;
        library->Release(resource);
    }
    if (loaded && record.faceRecord != 0) {
        // The face record's number is used as it stands, without the + 1 of the character's own
        // resource; 0 means that there is none.
        ResourceHandle* face = library->Get(kResourcePlayer, record.faceRecord);
        if (face) {
            ReadFaceRecord(static_cast<const std::uint8_t*>(face->Data()), face->Size(), &record);
            library->Release(face);
        }
    }
    if (kind == BOARD_HUMAN) {
        record.idleGroup = 0;
        record.fidgetCount = 0;
        record.fidgetCount1 = 0;
    }
    // Counts from the record index ten slots.
    if (record.fidgetCount < 0 || record.fidgetCount > kFidgetSlots) record.fidgetCount = record.fidgetCount < 0 ? 0 : kFidgetSlots;
    if (record.fidgetCount1 < 0 || record.fidgetCount1 > kFidgetSlots)
        record.fidgetCount1 = record.fidgetCount1 < 0 ? 0 : kFidgetSlots;
    // Stored before CurrentSet is called, since that picks its set out of record_.
    record_ = record;
    const SeatedViewSet& set = CurrentSet();
    bodyViewId_ = set.bodyView;
    mouthViewId_ = set.mouthView;
    mouthX_ = set.mouthX;
    mouthY_ = set.mouthY;
    faceViewId_ = set.faceView;
    faceX_ = set.faceX;
    faceY_ = set.faceY;
    // Replaces the ids just taken from the record, so it has to come after them. The card game is
    // looked at only here, at loading time; a figure keeps its pictures until it is loaded again.
    if (mouthViewId_ == kOverrideMouth && CurrentCardGame() == kOverrideGame) {
        bodyViewId_ = 1440;
        mouthViewId_ = 1441;
        mouthX_ = 40;
        mouthY_ = 23;
        record_.idleGroup = 0;
        record_.fidgetCount = 4;
        record_.fidgetCount1 = 4;
        for (SeatedViewSet& each : record_.sets)
            for (int i = 0; i < 4; ++i) each.fidgetViews[i] = kOverrideFidgets[i];
        // View set 1 counts its fidgets up from its base.
        record_.fidgetBase = kOverrideFidgets[0];
    }
    // The offsets are relative to the seat, so a newly loaded character needs mouth and face
    // placed again even though the seat has not moved.
    if (AnimatedView* mouth = GetMouthView()) mouth->MoveTo(x_ + mouthX_, y_ + mouthY_);
    if (AnimatedView* face = GetFaceView()) face->MoveTo(x_ + faceX_, y_ + faceY_);
    return loaded;
}

void SeatedCharacter::ShowLayers() {
    for (AnimatedView* view : {GetBodyView(), GetMouthView(), GetFaceView()})
        if (view) view->Show();
}

// Brings the views in line with the current kind, name and shadow, and gives the body its idle
// script if it has none. SetKind and LoadCharacter only store values, so this call must follow for
// them to show. Without all three views it stops after the base class's Show.
void SeatedCharacter::Refresh() {
    CharacterPortrait::Show();
    AnimatedView* body = GetBodyView();
    AnimatedView* mouth = GetMouthView();
    AnimatedView* face = GetFaceView();
    if (!body || !mouth || !face) return;
    if (!body->GetScript()) body->SetScript(new SeatedIdleScript(this));
    if (kind_ == BOARD_HUMAN) {
        // The replacement is stored, not only drawn, so shadow_ remains 10 afterwards.
        if (AlternateShadowSet() && shadow_ == 6) shadow_ = 10;
        const std::int32_t set = GetViewSet();
        // The shadow pictures have a column order of their own: view set 4 is column 0, set 1 is
        // column 1 and set 0 is column 2.
        const std::int32_t column = set == 1 ? 1 : set == 4 ? 0 : 2;
        body->SetView(ShadowPictureId(shadow_, column));
        // A human is drawn as a single shadow picture on the body, so mouth and face get view 0.
        mouth->SetView(0);
        face->SetView(0);
    } else if (kind_ != kEmptySeat) {
        body->SetView(bodyViewId_);
        body->SetCel(0);
        mouth->SetView(mouthViewId_);
        mouth->SetCel(0);
        face->SetView(faceViewId_);
        face->SetCel(0);
    }
    View* plate = GetPortraitView();
    ClientTextLabel* label = GetNameLabel();
    if (kind_ != kEmptySeat) {
        ShowLayers();
        if (plate) plate->Show();
        if (label) {
            label->SetText(GetName());
            label->Show();
        }
    } else {
        // An empty seat shows nobody, not the figure it last held.
        body->Hide();
        mouth->Hide();
        face->Hide();
    }
    // Both flags must be set to lose the plate; either one alone keeps it. The test comes after
    // the block above because it undoes the Show there.
    if (kind_ == kEmptySeat || (layoutFlags_ & (kLayoutViewSet1 | kLayoutNoPlate)) == (kLayoutViewSet1 | kLayoutNoPlate)) {
        if (plate) plate->Hide();
        if (label) label->Hide();
    }
    // The button is shown at an empty seat too.
    if (buttonObject_) buttonObject_->Show();
}

// With withPlate false the name plate and label stay on screen; the button is hidden either way.
void SeatedCharacter::Hide(bool withPlate) {
    CharacterPortrait::Hide();
    // The face goes with the figure.
    if (AnimatedView* face = GetFaceView()) face->Hide();
    if (withPlate) {
        if (View* plate = GetPortraitView()) plate->Hide();
        if (ClientTextLabel* label = GetNameLabel()) label->Hide();
    }
    if (buttonObject_) buttonObject_->Hide();
}

// Stores the new origin and moves each part by its own offset from it. Parts that do not exist are
// skipped.
void SeatedCharacter::MoveTo(std::int32_t x, std::int32_t y) {
    x_ = x;
    y_ = y;
    if (AnimatedView* body = GetBodyView()) body->MoveTo(x, y);
    if (buttonObject_) buttonObject_->MoveTo(x, y);
    if (AnimatedView* mouth = GetMouthView()) mouth->MoveTo(x + mouthX_, y + mouthY_);
    if (AnimatedView* face = GetFaceView()) face->MoveTo(x + faceX_, y + faceY_);
    if (View* plate = GetPortraitView()) {
        plate->MoveTo(x + 1, y + 84);
        if (ClientTextLabel* label = GetNameLabel()) {
            // The label is set in from the plate's edges: a plate at 200 with a width of 100 gives
            // a label from 210 to 294.
            label->MoveTo(plate->GetLeft() + 10, plate->GetTop());
            label->SetWidth(plate->GetWidth() - 16);
            label->SetHeight(plate->GetHeight());
        }
    }
    // Three fixed pan values by seat position: x = 149 takes 10922, 150 to 400 take 32768 and 401
    // takes 54612.
    if (effect_) effect_->SetPan(x < 150 ? 10922 : x <= 400 ? 32768 : 54612);
}

// With the flag for view set 4 the anchor is the plate's left edge, otherwise its middle: left 200
// and width 100 give 250. Without a plate the seat's own x is used.
std::int32_t SeatedCharacter::GetAnchorX() const {
    View* plate = GetPortraitView();
    if (!plate) return x_;
    if (layoutFlags_ & kLayoutViewSet4) return plate->GetLeft();
    return plate->GetLeft() + plate->GetWidth() / 2;
}

std::int32_t SeatedCharacter::GetAnchorY() const {
    View* plate = GetPortraitView();
    return plate ? plate->GetTop() : y_;
}

POINT SeatedCharacter::GetSpot(std::int32_t) const { return POINT{GetAnchorX(), GetAnchorY()}; }

// Chooses by room, game and lit state. In game 3 a lit plate is 25202 in room 9010 and 25211
// elsewhere; in a game other than 3 and 10 it is 25203 or 2385. Without a plate nothing happens.
void SeatedCharacter::SetNamePlatePicture(bool lit) {
    View* plate = GetPortraitView();
    if (!plate) return;
    const std::int32_t game = CurrentCardGame();
    const bool poker = game == 10 || game == 3;
    std::int32_t picture;
    if (CurrentRoomNumber() == 9010)
        picture = lit ? (poker ? 25202 : 25203) : (poker ? 25201 : 1428);
    else
        picture = lit ? (poker ? 25211 : 2385) : (poker ? 27657 : 1038);
    plate->SetView(picture);
}

// Goes by the script's state and not by the mouth's animator as the base class does, because the
// mouth also runs a queue for idle phrases.
bool SeatedCharacter::IsTalking() const {
    SeatedIdleScript* script = GetIdleScript();
    if (!script) return false;
    const std::int32_t state = script->GetState();
    return state >= kTalkFirstState && state <= kTalkLastState;
}

// The queue stays linked to the idle script here; StopTalking instead detaches it and ends the
// line itself.
void SeatedCharacter::CutSpeech() {
    if (!IsTalking()) return;
    AnimatedView* mouth = GetMouthView();
    if (!mouth) return;
    if (auto* queue = dynamic_cast<SpeechQueue*>(mouth->GetCelAnimator())) queue->StopAll();
}

// Ends a line at once: the queue is cut loose, the body returns to its standing picture, the
// caller is released and the script goes back to its idle loop.
void SeatedCharacter::StopTalking() {
    AnimatedView* mouth = GetMouthView();
    AnimatedView* body = GetBodyView();
    if (mouth) {
        if (auto* queue = dynamic_cast<SeatedSpeechQueue*>(mouth->GetCelAnimator())) {
            // Detached before the stop, or the end of the queue would move the script on to the
            // line's closing step.
            queue->Detach();
            queue->StopAll();
        }
    }
    SeatedIdleScript* script = GetIdleScript();
    if (!script || !body) return;
    // A gesture's animator would wake the script into the next step of the line.
    body->SetCelAnimator(nullptr);
    if (kind_ != BOARD_HUMAN && kind_ != kEmptySeat) body->SetView(bodyViewId_);
    // A caller waiting for the line goes on rather than hang.
    script->ReleaseCaller();
    // Random(3) gives 0 to 2, so the idle loop starts again after 3 to 5 seconds.
    script->SetNextState(0);
    script->WaitSeconds(Random(3) + 3);
}

// False comes only from a failed read of a registered user's block, which RestoreSavedSeat takes
// to mean that the user is no longer registered. Other kinds and games outside 0 to 12 have
// nothing to load and count as success. The signed-in user's block comes from the current record
// rather than from the store.
bool SeatedCharacter::LoadGameData() {
    const std::int32_t game = CurrentCardGame();
    if (kind_ != BOARD_HUMAN || game < 0 || game > 12) return true;
    if (IsSignedInUser()) {
        if (const std::uint8_t* block = CurrentUserGameBlock(game)) std::memcpy(gameBlock_, block, sizeof gameBlock_);
        return true;
    }
    return ReadRegisteredUserBlock(recordName_, game, gameBlock_);
}

// For the signed-in user this is the current record's own block, not the seat's copy, so later
// changes to the record show through it. The caller does not own the pointer.
const std::uint8_t* SeatedCharacter::GetGameData() const {
    const std::int32_t game = CurrentCardGame();
    if (kind_ == BOARD_HUMAN && IsSignedInUser() && game >= 0 && game <= 12)
        if (const std::uint8_t* block = CurrentUserGameBlock(game)) return block;
    return gameBlock_;
}

void SeatedCharacter::StoreGameData() {
    const std::int32_t game = CurrentCardGame();
    if (InNetworkGame() || kind_ != BOARD_HUMAN || game < 0 || game > 12) return;
    if (!IsSignedInUser()) {
        WriteRegisteredUserBlock(recordName_, game, gameBlock_);
        return;
    }
    // For the signed-in user the current record is the master: the seat's copy is refreshed from
    // it, and then the record itself is written out.
    if (const std::uint8_t* block = CurrentUserGameBlock(game)) std::memcpy(gameBlock_, block, sizeof gameBlock_);
    WriteCurrentUserRecord();
}

void SeatedCharacter::RestoreSavedSeat(std::int32_t index, bool show) {
    SavedSeatRecord record;
    SavedSeatSource source = SeatSource();
    if (!source || !source(index, &record)) return;
    RestoreSavedSeat(record, show);
}

// Seats a saved player. An empty or unknown kind returns early, leaving the seat as it is and the
// room untold.
void SeatedCharacter::RestoreSavedSeat(const SavedSeatRecord& record, bool show) {
    if (record.kind == kSavedSeatEmpty) return;
    if (record.kind == kSavedSeatHuman) {
        // Fills in the signed-in user's name, shadow and data, so the saved values must be written
        // over them afterwards and the game data loaded again under the saved name.
        SetKind(BOARD_HUMAN);
        // The record's name has room for 15 characters and its terminator.
        std::memcpy(recordName_, record.name, kRecordNameLength);
        recordName_[kRecordNameLength] = '\0';
        SetName(recordName_);
        shadow_ = record.shadow;
        if (!LoadGameData()) {
            char text[256];
            std::snprintf(text, sizeof text,
                          "%s, who was a player in this saved game, is no longer registered and will be replaced with a "
                          "computer player.",
                          recordName_);
            ShowSeatedMessage(text, "Open Game");
            SetKind(kFreeCharacter);
        }
    } else if (record.kind == kSavedSeatComputer) {
        // A number from the file outside the twelve characters takes a free one.
        const bool known = record.character < kComputerCharacters;
        SetKind(known ? record.character : kFreeCharacter);
        if (known) SetRoomCharacterSetting(record.character, record.setting);
    } else {
        return;
    }
    if (show)
        Refresh();
    else
        Hide(true);
    TellRoomSeatRestored(this);
}

// Draws until it meets a character who is not seated. The limit of 10000 draws ends the loop when
// all twelve are seated; the result is then one who already sits in the room.
std::int32_t SeatedCharacter::PickFreeCharacter() {
    std::int32_t pick = Random(kComputerCharacters);
    for (int draws = 1; draws < 10000 && FindSeatedCharacter(pick); ++draws) pick = Random(kComputerCharacters);
    return pick;
}

// A negative offset means that the situation has no phrase group, which counts as no lines. The
// queue is made only to look up the count and plays nothing.
std::int32_t SeatedCharacter::CountLines(std::int32_t situation) {
    const std::int32_t offset = SituationGroupOffset(situation);
    if (offset < 0) return 0;
    SpeechQueue counter(nullptr);
    return counter.GetPhraseCount(offset + record_.speechBase);
}

bool SeatedCharacter::IsLineUsed(std::int32_t group, std::int32_t line) const {
    const std::int32_t slot = group - record_.speechBase + line;
    return slot >= 0 && slot < kUsedLineSlots && usedLines_[slot];
}

std::int32_t SeatedCharacter::PickSyncLine(std::int32_t group, std::int32_t n) {
    if (n < 1) return 0;
    bool allUsed = true;
    for (std::int32_t i = 0; i < n && allUsed; ++i) allUsed = IsLineUsed(group, i);
    std::int32_t line;
    if (allUsed) {
        DebugTraceF("No open lines. Resetting group.\n");
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t slot = group - record_.speechBase + i;
            if (slot >= 0 && slot < kUsedLineSlots) usedLines_[slot] = false;
        }
        line = Random(n);
    } else {
        line = Random(n);
        // Ends because at least one of the n lines was found unused above.
        while (IsLineUsed(group, line)) {
            DebugTraceF("Picked a used line. Trying again.\n");
            line = Random(n);
        }
    }
    const std::int32_t slot = group - record_.speechBase + line;
    if (slot >= 0 && slot < kUsedLineSlots) usedLines_[slot] = true;
    // Hands the choice to the script, so a script must already have been given its group by
    // StartLine, which resets the line to 0.
    if (SeatedIdleScript* script = GetIdleScript()) script->SetLine(line);
    DebugTraceF("DoLipSyncComplete() will play: syncGroup = %d, sync = %d\n", group, line);
    return line;
}

// Finds a seated friend or rival at random; places 0 and 1 are friends, 2 and 3 rivals. For
// character 0 with only character 5 seated, it draws until place 2 comes up and sets rival to
// true. On a null result rival is left unwritten.
SeatedCharacter* SeatedCharacter::PickNeighbour(bool* rival) {
    if (!IsComputer(kind_)) return nullptr;
    const std::int32_t* places = kNeighbours[kind_];
    bool any = false;
    // The endless loop below depends on this check: without a seated neighbour it would never
    // return.
    for (int i = 0; i < 4; ++i) any = any || (places[i] != kNone && FindSeatedCharacter(places[i]));
    if (!any) return nullptr;
    for (;;) {
        const std::int32_t place = Random(4);
        if (place < 0 || place > 3 || places[place] == kNone) continue;
        if (SeatedCharacter* neighbour = FindSeatedCharacter(places[place])) {
            *rival = place >= 2;
            return neighbour;
        }
    }
}

// Decides by chance whether to speak, then on which situation, who says it and which line. Here s
// and g are the game's own and the generic situation, with -1 for none, cg is the chance of the
// generic one and w the importance. When chance or a lack of lines rules out speech, the caller is
// simply advanced after the pause.
void SeatedCharacter::DoLipSyncComplete(std::int32_t s, std::int32_t g, double cg, double w, Script* caller,
                                        std::int32_t pause) {
    DebugTraceF(
        "DoLipSyncComplete() called: game = %s, gameSpecificSituation = %d, genericSituation = %d, chanceGeneric = %lf, "
        "importance = %lf, caller = %ld\n",
        CurrentGameName(), s, g, cg, w, static_cast<long>(reinterpret_cast<std::intptr_t>(caller)));
    if (kind_ == BOARD_HUMAN) DebugTraceF("  >>> WARNING: DoLipSyncComplete() called on a BOARD_HUMAN character!<<<\n");
    const std::int32_t t = SeatedTalkativeness();
    const double e = t / 16.0;
    // An importance of 0.5 leaves the chance at e; higher values raise it towards 1 and lower ones
    // reduce it towards 0. With t = 8, e is 0.5: w = 0.75 gives 0.75, w = 0.25 gives 0.25, and w =
    // 1 speaks whatever t is.
    const double p = w > 0.5 ? e + (w - 0.5) * 2 * (1 - e) : e * (1 - (0.5 - w) * 2);
    // Strictly below, so that a chance of 0 never speaks.
    bool speaks = Random(256) < 256 * p;
    // With both situations given, the generic one is taken when the draw over 256 is at most cg:
    // for cg = 0.25 the draws 0 to 64 choose g.
    std::int32_t situation;
    if (g == -1)
        situation = s;
    else if (s == -1)
        situation = g;
    else
        situation = Random(256) / 256.0 <= cg ? g : s;
    // A situation without lines gives way to the other one; if that is absent or empty too, -1
    // silences the character.
    if (CountLines(situation) == 0) {
        const std::int32_t other = situation == s ? g : s;
        situation = other != -1 && CountLines(other) > 0 ? other : -1;
    }
    if (situation == -1) speaks = false;
    if (!speaks) {
        if (caller) caller->AdvanceAfter(pause);
        return;
    }
    const bool replaceable = situation == 0 || situation == 5 || situation == 16 || situation == 20 || situation == 24 ||
                             situation == 28;
    // One time in four such a line is replaced by a comment on the room or by a neighbour's line.
    // The replacements (2, 3, 4, 7, 8, 9, 18 and 19) are not in the list above, so the nested call
    // cannot replace its line again.
    if (replaceable && Random(4) == 0) {
        if ((situation == 0 || situation == 5) && Random(2) != 0 && IsComputer(kind_) &&
            CurrentRoomNumber() == kCommentRoom[kind_]) {
            // An importance of 1.0 makes the nested call sure to speak if the situation has lines.
            // The caller and pause go along, so the nested call takes over the cue.
            DoLipSyncComplete(-1, situation == 0 ? 4 : 9, 1.0, 1.0, caller, pause);
            return;
        }
        bool rival = false;
        if (SeatedCharacter* neighbour = PickNeighbour(&rival)) {
            // The neighbour speaks instead of this character, a rival with the number one higher:
            // situation 16 gives 18 for a friend and 19 for a rival.
            const std::int32_t answer = situation == 5 || situation == 24 ? 7 : situation == 16 ? 18 : 2;
            neighbour->DoLipSyncComplete(-1, answer + (rival ? 1 : 0), 1.0, 1.0, caller, pause);
            return;
        }
    }
    const std::int32_t group = SituationGroupOffset(situation) + record_.speechBase;
    SpeechQueue counter(nullptr);
    const std::int32_t n = counter.GetPhraseCount(group);
    std::int32_t eligible = n;
    // Groups with more than five lines usually offer just the first five. All are open when t is
    // 16, and otherwise with a chance of t in 16: t = 4 opens them on draws 0 to 3.
    if (n > 5 && t != 16 && !(t > Random(16))) eligible = 5;
    AnimatedView* body = GetBodyView();
    if (!body) return;
    // A habit still running on the body would wake the idle script and push the new line on a step
    // too early.
    body->SetCelAnimator(nullptr);
    SeatedIdleScript* script = GetIdleScript();
    if (!script) return;
    // StartLine must come before PickSyncLine, because it sets the line back to 0 and the pick
    // then stores the real one.
    script->StartLine(group, caller, pause);
    PickSyncLine(group, eligible);
}

SeatedCharacter* FindSeatedCharacter(std::int32_t character) {
    if (!IsComputer(character)) return nullptr;
    const std::int32_t count = RoomCharacterCount();
    for (std::int32_t i = 0; i < count; ++i) {
        SeatedCharacter* each = RoomCharacterAt(i);
        if (each && each->GetKind() == character) return each;
    }
    return nullptr;
}

// Runs at every pass of the body, even while the idle script waits between steps, so a caller's
// cue is not held up by the idle loop.
void SeatedCharacter::BeforeBodyUpdate() {
    if (SeatedIdleScript* script = GetIdleScript()) script->DeliverDueCue();
}

// The idle script.

SeatedIdleScript::SeatedIdleScript(SeatedCharacter* character) : character_(character) {}

// A caller still waiting when the script goes is cued rather than left hanging.
SeatedIdleScript::~SeatedIdleScript() { ReleaseCaller(); }

// Deleting the link is what cues the caller. The fields are cleared first, so that anything the
// cue sets off finds no link here to delete again. Without a link the call only clears the tick.
void SeatedIdleScript::ReleaseCaller() {
    Script* link = link_;
    link_ = nullptr;
    cueTick_ = -1;
    delete link;
}

// cueTick_ is -1 while a line is being spoken; the last step of a line sets it when the pause has
// not yet run out.
void SeatedIdleScript::DeliverDueCue() {
    if (link_ && cueTick_ >= 0 && ManagerTick() >= cueTick_) ReleaseCaller();
}

// Takes over from whatever the script was doing; a caller waiting for an earlier line is released
// first. The start tick is kept because the pause counts from the start of the line, not from its
// end.
void SeatedIdleScript::StartLine(std::int32_t group, Script* caller, std::int32_t pause) {
    ReleaseCaller();
    // The idle phrase still on the mouth would wake the line's steps early.
    if (AnimatedView* mouth = character_->GetMouthView()) mouth->SetCelAnimator(nullptr);
    group_ = group;
    line_ = 0;
    gesture_ = 0;
    pause_ = pause;
    startTick_ = ManagerTick();
    if (caller) link_ = new CallerLink(caller);
    SetNextState(SeatedCharacter::kTalkFirstState);
    AdvanceAfter(0);
}

// Runs one step of the loop. States 0, 1, 10 and 11 are idle: a phrase, then a rest, or a habit
// followed by its clean-up and rest. States 30 to 33 speak a line: opening gesture, speech,
// closing gesture, cue. States 10, 30, 31 and 32 set no next state and run on to the following
// number, either at once or when their animator or queue wakes the script.
void SeatedIdleScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    SeatedCharacter* c = character_;
    AnimatedView* body = c->GetBodyView();
    AnimatedView* mouth = c->GetMouthView();
    AnimatedView* face = c->GetFaceView();
    if (!body || !mouth || !face) return;
    const SeatedRecord& record = c->GetRecord();
    const SeatedViewSet& set = c->CurrentSet();
    const bool speech = SeatedSpeechOn();
    // Uses the stored id, because the body's current view changes during a gesture.
    const bool gestureFigure = c->GetBodyViewId() == kGestureBodyA || c->GetBodyViewId() == kGestureBodyB;
    const bool gestureA = c->GetBodyViewId() == kGestureBodyA;
    switch (state) {
        case 0: {
            face->Hide();
            if (record.idleGroup != 0) {
                if (c->GetMouthViewId() != 0) mouth->Show();
                body->SetView(c->GetBodyViewId());
                mouth->SetView(set.idleMouthView);
                if (SeatedSpeechQueue* queue = Say(mouth, this, c->GetSoundEffect())) queue->SayRandomPhrase(record.idleGroup);
            } else {
                AdvanceAfter(0);
            }
            const std::int32_t t = SeatedTalkativeness();
            // Odds of 1 in 30 - t: a talkativeness of 16 gives 1 in 14. The subtraction must stay
            // above 0.
            const bool draw = Random(30 - t) == 0;
            // "MegaHabits" brings a habit after every idle step, even from a silent character.
            const bool habit = !SeatedNoHabits() && !g_lowMemory && (SeatedMegaHabits() || (t != 0 && draw));
            SetNextState(habit ? 10 : 1);
            break;
        }
        // State 11 follows a habit and first puts the standing pictures back; both states then
        // rest for 3 to 5 seconds before state 0.
        case 1:
        case 11:
            if (state == 11 && c->GetKind() != BOARD_HUMAN && c->GetKind() != kEmptySeat) {
                body->SetView(c->GetBodyViewId());
                mouth->SetView(c->GetMouthViewId());
                // The mouth is shown only with a visible body, so a figure hidden during its habit
                // does not come back as a mouth alone.
                if (c->GetMouthViewId() != 0 && body->IsVisible()) mouth->Show();
            }
            SetNextState(0);
            WaitSeconds(Random(3) + 3);
            break;
        case 10: {
            const bool setOne = c->GetViewSet() == 1;
            const std::int32_t count = setOne ? record.fidgetCount1 : record.fidgetCount;
            if (count <= 0) {
                AdvanceAfter(0);
                break;
            }
            // LoadCharacter has limited both counts to the ten slots, so r is a valid index into
            // the tables. In view set 1 a base of 1435 and r = 2 gives view 1437. The mouth is
            // hidden until state 11 shows it again.
            const std::int32_t r = Random(count);
            const std::int32_t view = setOne ? record.fidgetBase + r : set.fidgetViews[r];
            mouth->Hide();
            body->SetView(view);
            if (SeatedSpeechQueue* queue = Say(body, this, c->GetSoundEffect())) queue->SayRandomPhrase(record.fidgetGroups[r]);
            break;
        }
        case 30:
            gesture_ = 0;
            // Only groups 10000 to 10999 carry gesture codes. For the others, or with speech off,
            // gesture_ stays 0 and the later steps leave the body alone.
            if (speech && group_ >= 10000 && group_ <= 10999) {
                gesture_ = GestureCode(group_, line_);
                if (gestureFigure && (gesture_ == 'e' || gesture_ == 'm')) {
                    const std::int32_t view = gestureA ? (gesture_ == 'e' ? 1068 : 1067) : (gesture_ == 'e' ? 1426 : 1427);
                    body->SetView(view);
                    body->SetCel(0);
                    // The animator wakes the script when it ends, so the speech waits for the
                    // opening gesture.
                    if (auto* opening = new ForwardCelAnimator(this)) {
                        body->SetCelAnimator(opening);
                        break;
                    }
                }
            }
            AdvanceAfter(0);
            break;
        case 31: {
            // With speech off the step is passed over, but the later ones still run, so the caller
            // gets its cue once the pause is over.
            if (!speech) {
                AdvanceAfter(0);
                break;
            }
            mouth->SetView(c->GetMouthViewId());
            mouth->SetCel(0);
            mouth->Show();
            if (group_ >= 16000 && group_ <= 16999) {
                face->Show();
                // The face's phrases lie 2000 above the mouth's: group 16010 uses 18010. This
                // queue has no caller, so only the mouth's queue moves the script on.
                if (SeatedSpeechQueue* facing = Say(face, nullptr, c->GetSoundEffect())) facing->SayPhrase(group_ + 2000, line_);
            }
            if (gestureFigure && (gesture_ == 'e' || gesture_ == 'm')) {
                // The opening animator is removed before the held picture and cel are set, so that
                // it cannot change them.
                body->SetCelAnimator(nullptr);
                if (gesture_ == 'e') {
                    body->SetView(gestureA ? 1043 : 1044);
                    body->SetCel(21);
                } else {
                    body->SetView(gestureA ? 1059 : 1062);
                    body->SetCel(42);
                }
            }
            SeatedSpeechQueue* queue = Say(mouth, this, c->GetSoundEffect());
            if (queue)
                queue->SayPhrase(group_, line_);
            else
                AdvanceAfter(0);
            break;
        }
        case 32:
            if (speech && gestureFigure && (gesture_ == 'e' || gesture_ == 'm')) {
                const std::int32_t view = gestureA ? (gesture_ == 'e' ? 1068 : 1067) : (gesture_ == 'e' ? 1426 : 1427);
                body->SetView(view);
                // The closing gesture is the opening one run backwards, so it starts from the last
                // cel.
                body->SetCel(body->GetLastCel());
                if (auto* closing = new ReverseCelAnimator(this)) {
                    body->SetCelAnimator(closing);
                    break;
                }
            }
            AdvanceAfter(0);
            break;
        case 33: {
            body->SetCelAnimator(nullptr);
            if (c->GetKind() != BOARD_HUMAN && c->GetKind() != kEmptySeat) body->SetView(c->GetBodyViewId());
            // The caller waits for the longer of line and pause. With a pause of 120 and 50 ticks
            // gone, the cue falls due 70 ticks from now; with 130 gone it is given at once. The
            // idle loop goes on meanwhile.
            const std::int32_t left = pause_ - (ManagerTick() - startTick_);
            if (left < 1)
                ReleaseCaller();
            else
                cueTick_ = ManagerTick() + left;
            SetNextState(0);
            AdvanceAfter(0);
            break;
        }
        default:
            break;
    }
}

}  // namespace client
