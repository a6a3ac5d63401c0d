// The sprite of one of the client's cards: it shows the card's face from the user's set of
// faces or the user's card back, and keeps its priority.
#pragma once

#include <cstdint>

#include "engine/objects/Sprite.h"

class ClientCardSprite : public Sprite {
public:
    // The card byte: suit in the high nibble, rank index (0 two ... 12 ace) in the low one.
    explicit ClientCardSprite(std::uint8_t card);
    ~ClientCardSprite() override = default;

    // Returns the event's claimed flag.
    std::int32_t HandleEvent(InputEvent& event) override;

    // The face of the set that starts at faceBase; face-up.
    void ShowFace(std::int32_t faceBase);
    void ShowBack(std::int32_t backPicture);
    bool IsFaceUp() const { return faceUp_; }
    std::uint8_t GetCard() const { return card_; }

    // faceBase + 13 x suit block (spades, clubs, diamonds, hearts) + place (ace first, king
    // last); 0 for a card outside the deck (jokers, wild cards, no card).
    static std::int32_t FacePicture(std::int32_t faceBase, std::uint8_t card);

private:
    std::uint8_t card_;
    bool faceUp_ = false;
};
