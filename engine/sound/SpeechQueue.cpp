/*
 * Plays queued lip-sync phrases on a mouth view. The Say methods hold a resource just long enough
 * for Queue to copy one phrase into a ring of buffers that this object owns. Update starts the
 * phrase at head_, steps its cels against the sound clock and frees the buffer when the steps run
 * out. count_ includes the phrase being played. Something must be queued before the first Update,
 * since an Update that finds the queue empty calls Done.
 */
#include "engine/sound/SpeechQueue.h"

#include <cstring>

#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"
#include "engine/objects/AnimatedView.h"
#include "engine/resource/ResourceHandle.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/settings/Random.h"
#include "engine/sound/SoundChannels.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SyncPhrases.h"

namespace {

void PutWord(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

// The lip-sync resource with its phrases, given back to its library when done.
class HeldSync {
public:
    // With no library, resource or data, bytes_ stays null. The phrases then count as zero, so
    // callers test only the count.
    HeldSync(ResourceLibrary* library, std::int32_t id) : library_(library) {
        if (library_) resource_ = library_->Get(kResourceSync, id);
        if (resource_ && resource_->Data()) {
            bytes_ = static_cast<std::uint8_t*>(resource_->Data());
            size_ = resource_->Size();
        }
        if (bytes_ && !SyncPhrases(bytes_, size_).Valid()) DebugTraceF("Bad SYNC %d\n", id);
    }
    ~HeldSync() {
        if (resource_) library_->Release(resource_);
    }
    SyncPhrases Phrases() const { return SyncPhrases(bytes_, size_); }
    // k must be below the phrase count, which both callers check first. The pointer is good only
    // while this object holds the resource.
    std::uint8_t* PhraseBytes(std::int32_t k) const { return bytes_ + Phrases().Offset(k); }

private:
    ResourceLibrary* library_;
    ResourceHandle* resource_ = nullptr;
    std::uint8_t* bytes_ = nullptr;
    std::uint32_t size_ = 0;
};

}  // namespace

SpeechQueue::SpeechQueue(Script* caller) : CelAnimator(caller) {}

SpeechQueue::~SpeechQueue() {
    for (std::uint8_t*& phrase : ring_) {
        MemFree(phrase);
        phrase = nullptr;
    }
}

ResourceLibrary* SpeechQueue::Library() const {
    ResourceLibrary* library = client_ ? client_->GetLibrary() : nullptr;
    return library ? library : DefaultResourceLibrary();
}

void SpeechQueue::SayRandomPhrase(std::int32_t syncId) {
    HeldSync sync(Library(), syncId);
    const SyncPhrases phrases = sync.Phrases();
    const std::int32_t count = phrases.Count();
    if (count == 0) return;
    const std::int32_t r = Random(count);
    if (r >= 0 && r < count) Queue(sync.PhraseBytes(r));
}

void SpeechQueue::SayPhrase(std::int32_t syncId, std::int32_t n) {
    DebugTraceF("Loading sync %d\n", syncId + n);
    HeldSync sync(Library(), syncId);
    if (n >= 0 && n < sync.Phrases().Count()) Queue(sync.PhraseBytes(n));
}

std::int32_t SpeechQueue::GetPhraseCount(std::int32_t syncId) {
    HeldSync sync(Library(), syncId);
    return sync.Phrases().Count();
}

void SpeechQueue::Queue(std::uint8_t* phraseInResource) {
    // A full ring drops the new phrase silently.
    if (count_ >= kSlots) return;
    SyncPhrase phrase(phraseInResource);
    // kSyncNone is 65535 and passes this test, so a phrase meant to be silent is not reported.
    if (phrase.SoundId() < 1000) {
        DebugTraceF("Bad Sound %d***\n", phrase.SoundId());
        // Written before the copy is made, so the copy carries the change too.
        PutWord(phraseInResource, kSyncNone);
    }
    const std::uint32_t length = phrase.Length();
    auto* copy = static_cast<std::uint8_t*>(MemAlloc(length));
    if (!copy) return;
    std::memcpy(copy, phraseInResource, length);
    // A phrase without steps is silent and shows cel 0 for one tick.
    if (phrase.StepCount() == 0) PutWord(copy, kSyncNone);
    ring_[tail_] = copy;
    // With ten slots, 9 is followed by 0. head_ moves the same way.
    tail_ = (tail_ + 1) % kSlots;
    ++count_;
}

void SpeechQueue::ShowCel(std::int32_t cel) {
    currentCel_ = cel;
    if (client_) client_->SetCel(cel);
}

std::int32_t SpeechQueue::StepDuration() const {
    const SyncPhrase phrase(current_);
    // A phrase without steps has no duration word to read, so it gets one tick.
    return phrase.StepCount() == 0 ? 1 : phrase.StepDuration(static_cast<std::uint32_t>(stepIndex_));
}

void SpeechQueue::StartPhrase() {
    // current_ only points at the buffer; the ring slot still owns it.
    current_ = ring_[head_];
    const SyncPhrase phrase(current_);
    if (phrase.RestCel() != kSyncNone) restingCel_ = phrase.RestCel();
    const std::uint16_t sound = phrase.SoundId();
    if (sound > 1 && sound != kSyncNone && effect_) {
        effect_->Play(sound, 0, nullptr, -1);
        soundFlag_ = true;
    }
    phraseStart_ = SoundClockTick();
    stepIndex_ = 0;
    // One tick back, so that the strict comparison in Update gives a step its full length. Started
    // at tick 100 with a duration of 3, the base is 99 and the step ends when 102 < now, so it
    // shows for ticks 100, 101 and 102.
    stepBase_ = phraseStart_ - 1;
    ShowCel(phrase.StepCount() == 0 ? 0 : phrase.StepCel(0));
}

void SpeechQueue::EndPhrase() {
    ShowCel(restingCel_);
    MemFree(ring_[head_]);
    ring_[head_] = nullptr;
    --count_;
    head_ = (head_ + 1) % kSlots;
    current_ = nullptr;
    phraseStart_ = 0;
    soundFlag_ = false;
}

void SpeechQueue::Update() {
    if (!current_ && count_ > 0) StartPhrase();
    if (current_) {
        const std::int32_t now = SoundClockTick();
        std::int32_t duration = StepDuration();
        bool changed = false;
        // A late Update may pass several steps, and only the last one's cel is shown. With three
        // steps of 2 ticks started at 100 and now at 105, the base goes from 99 to 101 to 103 and
        // the third step is shown.
        while (stepBase_ + duration < now) {
            if (stepIndex_ + 1 < SyncPhrase(current_).StepCount()) {
                // Moving the base by the duration and not to the present tick keeps lateness from
                // adding up over the phrase.
                stepBase_ += duration;
                ++stepIndex_;
                duration = StepDuration();
                changed = true;
            } else {
                // The phrase lasts the sum of its steps; its sound is not cut here.
                EndPhrase();
                // After EndPhrase current_ is null, or StartPhrase has already shown the next
                // phrase's first cel, so the line after the loop must not run.
                changed = false;
                if (count_ > 0) StartPhrase();
                break;
            }
        }
        if (changed) ShowCel(SyncPhrase(current_).StepCel(static_cast<std::uint32_t>(stepIndex_)));
    }
    if (count_ == 0 && !soundFlag_) Done();
}

void SpeechQueue::StopAll() {
    // An idle queue returns before Done, so a repeated StopAll does not end it again.
    if (count_ == 0 && !soundFlag_) return;
    if (soundFlag_ && effect_) effect_->Stop();
    soundFlag_ = false;
    // head_ advances once per filled slot and so meets tail_, which leaves the ring ready for new
    // phrases.
    while (count_ > 0) {
        ShowCel(restingCel_);
        MemFree(ring_[head_]);
        ring_[head_] = nullptr;
        head_ = (head_ + 1) % kSlots;
        --count_;
    }
    current_ = nullptr;
    Done();
}
