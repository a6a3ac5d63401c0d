// The deck's playing cards. Each card shows itself through a sprite that it makes on demand,
// with its own face picture or the current card back.
#pragma once

#include <cstdint>

#include "engine/objects/Sprite.h"

// The sprite of a card; it claims no events.
class CardFaceSprite : public Sprite {
public:
    CardFaceSprite() = default;
    ~CardFaceSprite() override = default;

    std::int32_t HandleEvent(InputEvent& event) override;
};

class CardSprite : public EngineObject {
public:
    static constexpr std::int32_t kFirstBack = 2910;
    static constexpr std::int32_t kFacePriority = 100;
    static constexpr std::int32_t kLowBackPriority = 9;

    CardSprite() = default;
    // Deletes the sprite.
    ~CardSprite() override;

    // Makes the sprite on first use; then hides it, gives it the face picture and cel 0 and
    // initialises it (in the current room's panel unless one was set).
    void CreateSprite();
    // Face picture, priority 100, cel 0, shown.
    void ShowFace();
    // The current back; priority 100 when raised, else 9 (below the face-up cards); shown.
    void ShowBack(std::int32_t raised);
    // A card that shows a back takes the current back.
    void RefreshBack();

    void SetPicture(std::int32_t id) { pictureId_ = id; }
    std::int32_t GetPicture() const { return pictureId_; }
    void SetPointValue(std::int32_t points) { pointValue_ = points; }
    std::int32_t GetPointValue() const { return pointValue_; }
    void SetRank(std::int32_t rank) { rank_ = rank; }
    std::int32_t GetRank() const { return rank_; }
    CardFaceSprite* GetSprite() const { return static_cast<CardFaceSprite*>(sprite_); }

    // The back that every card shows, 2910 at start.
    static void SetCurrentBack(std::int32_t id);
    static std::int32_t GetCurrentBack();

private:
    std::int32_t pointValue_ = 0;
    std::int32_t rank_ = 0;
    std::int32_t pictureId_ = 0;
    // Kept as a screen object so that a panel deleting the sprite first clears it.
    ScreenObject* sprite_ = nullptr;
};
