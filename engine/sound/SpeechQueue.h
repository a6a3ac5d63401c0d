// The cel animator of a speaking mouth: up to ten queued phrases of lip-sync resources, each played
// with its sound while the mouth view steps through its cels by elapsed game-clock ticks. When
// nothing is left it ends itself and wakes the script that made it.
#pragma once

#include <cstdint>

#include "engine/objects/CelAnimator.h"

class ResourceHandle;
class ResourceLibrary;
class SoundEffect;
class SyncPhrase;

class SpeechQueue : public CelAnimator {
public:
    static constexpr int kSlots = 10;

    explicit SpeechQueue(Script* caller);
    // Frees every queued phrase.
    ~SpeechQueue() override;

    // Once per pass from the mouth view: starts the next phrase, steps the mouth, and ends the
    // queue when nothing is left.
    void Update() override;

    // The character's effect (not owned).
    void SetSoundEffect(SoundEffect* effect) { effect_ = effect; }
    // Queues a random phrase of the lip-sync resource; nothing for a missing or empty one.
    void SayRandomPhrase(std::int32_t syncId);
    // Queues phrase n of the resource (the client's choice of line); nothing when out of range.
    void SayPhrase(std::int32_t syncId, std::int32_t n);
    // The number of phrases of the resource, 0 when it is missing.
    std::int32_t GetPhraseCount(std::int32_t syncId);
    // Stops the sound, drops every phrase and ends (waking the caller).
    void StopAll();

    std::int32_t QueuedCount() const { return count_; }
    bool IsSpeaking() const { return current_ != nullptr; }
    bool SoundFlagged() const { return soundFlag_; }
    std::int32_t RestingCel() const { return restingCel_; }
    std::int32_t CurrentCel() const { return currentCel_; }

private:
    ResourceLibrary* Library() const;
    // Copies the phrase into the ring; a sound id below 1000 is traced and replaced by "none" in
    // the held resource itself, so the trace comes once per loaded resource.
    void Queue(std::uint8_t* phraseInResource);
    void StartPhrase();
    void EndPhrase();
    void ShowCel(std::int32_t cel);
    std::int32_t StepDuration() const;

    std::uint8_t* ring_[kSlots] = {};
    std::int32_t head_ = 0;
    std::int32_t tail_ = 0;
    std::int32_t count_ = 0;
    std::uint8_t* current_ = nullptr;
    std::int32_t phraseStart_ = 0;
    std::int32_t stepIndex_ = 0;
    std::int32_t stepBase_ = 0;
    std::int32_t currentCel_ = 0;
    std::int32_t restingCel_ = 0;
    bool soundFlag_ = false;
    SoundEffect* effect_ = nullptr;
};
