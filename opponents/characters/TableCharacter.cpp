/*
 * Sets up one seated character and lets it answer game events. The constructor works in a fixed
 * order: anchor, library, sound effect, views, record, and placement last, because PlaceAtSeat
 * moves nothing until hasRecord_ is set. After that, React either speaks a line through Speak or
 * lets the calling script wait out a pause.
 */
#include "opponents/characters/TableCharacter.h"

#include <initializer_list>

#include "engine/objects/AnimatedView.h"
#include "engine/resource/ResourceHandle.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/settings/Random.h"
#include "engine/sound/SoundEffect.h"
#include "poker/table/PlayerSeat.h"

namespace characters {

namespace {

bool NormalFacing(std::int32_t seat) { return seat == 0 || seat == 1 || seat == 6 || seat == 7; }

}  // namespace

bool AttitudeAllowsSpeech(std::int32_t category, std::int32_t attitude) {
    if (attitude == 0) return false;
    switch (category) {
        case 1: return Random(35) < attitude;
        // Attitude 9 passes without drawing; below it the draw decides, as in categories 1 and 4.
        case 2: return attitude == 9 || Random(10) < attitude;
        case 3: return true;
        case 4: return Random(20) < attitude;
        default: return false;
    }
}

TableCharacter::TableCharacter(std::int32_t seat, std::int32_t characterId) : CharacterPortrait(seat, characterId) {
    // The figure stands above the seat's spot; the seat's nameplate goes by it even without a
    // record.
    if (seat >= 0 && seat <= 7) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        GetSeatSpot(seat, &x, &y);
        SetAnchor(seat, x + 6, y - 84);
    }
    SetLibrary(new ResourceLibrary(kCharacterLibraryName));
    if (library_) {
        effect_ = new SoundEffect(library_);
        // Speech plays even with the Sounds setting off.
        if (effect_) effect_->SetPriority(true);
    }
    for (AnimatedView* view : {GetBodyView(), GetMouthView()}) {
        if (!view) continue;
        view->SetLibrary(library_);
        view->Init();
    }
    if (!library_) return;
    ResourceHandle* resource = library_->Get(kResourceCharacter, characterId);
    if (!resource) return;
    const std::uint8_t* name = nullptr;
    std::int32_t nameLength = 0;
    const auto* data = static_cast<const std::uint8_t*>(resource->Data());
    hasRecord_ = ReadCharacterRecord(data, resource->Size(), &record_, &name, &nameLength);
    if (hasRecord_) SetName(reinterpret_cast<const char*>(name), nameLength);
    // The name points into the resource's data, so SetName has to take its copy before this
    // release.
    library_->Release(resource);
    if (hasRecord_) PlaceAtSeat(seat);
}

void TableCharacter::PlaceAtSeat(std::int32_t seat) {
    // Stored before the checks, so the seat number changes even when the figure cannot be placed.
    seatNumber_ = seat;
    AnimatedView* body;
    AnimatedView* mouth;
    if (!hasRecord_ || !Views(&body, &mouth)) return;
    facing_ = NormalFacing(seat);
    const int side = facing_ ? 0 : 1;
    // A number outside 0-7 has no anchor: the figure keeps its place.
    const bool anchored = seat >= 0 && seat <= 7;
    std::int32_t x = 0;
    std::int32_t y = 0;
    GetAnchor(seat, &x, &y);
    // A base of 0 must be skipped here, since adding the side would ask for view 0 or 1 for a
    // character that has no mouth.
    if (record_.mouthBase != 0) {
        mouth->SetView(record_.mouthBase + side);
        if (anchored) mouth->MoveTo(x + record_.mouthX[side], y + record_.mouthY[side]);
    }
    body->SetView(record_.bodyBase + side);
    if (anchored) body->MoveTo(x, y);
}

void TableCharacter::React(std::int32_t comment, std::int32_t category, Script* cue) {
    if (AttitudeAllowsSpeech(category, CurrentAttitude())) {
        Speak(cue, comment);
        return;
    }
    // CardSpeed 5 gives 100 ticks and CardSpeed 0 gives 0; with a null cue nothing is scheduled.
    if (cue) cue->AdvanceAfter(CurrentCardSpeed() * 20);
}

}  // namespace characters
