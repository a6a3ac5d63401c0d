/*
 * Maps a card byte to a picture number and switches the sprite between face and back, recording
 * which side is up. The card is fixed at construction, so ShowFace can be repeated with another
 * faceBase to change the set.
 */
#include "client/objects/ClientCardSprite.h"

#include "engine/core/InputEvent.h"

ClientCardSprite::ClientCardSprite(std::uint8_t card) : card_(card) {}

std::int32_t ClientCardSprite::HandleEvent(InputEvent& event) { return event.Claimed() ? 1 : 0; }

std::int32_t ClientCardSprite::FacePicture(std::int32_t faceBase, std::uint8_t card) {
    const std::int32_t rank = card & 0x0F;
    std::int32_t block = -1;
    switch (card & 0xF0) {
    case 0x40: block = 0; break;  // spades
    case 0x10: block = 1; break;  // clubs
    case 0x20: block = 2; break;  // diamonds
    case 0x30: block = 3; break;  // hearts
    default: break;
    }
    // The low nibble can reach 15, hence the check. With faceBase 1000, 0x3C gives 1000 + 39 + 0 =
    // 1039 and 0x4B gives 1000 + 0 + 12 = 1012.
    if (block < 0 || rank > 12) return 0;
    // Rank index 12 is the ace, which leads its block; two is next.
    return faceBase + 13 * block + (rank + 1) % 13;
}

void ClientCardSprite::ShowFace(std::int32_t faceBase) {
    SetView(FacePicture(faceBase, card_));
    SetCel(0);
    Show();
    faceUp_ = true;
}

void ClientCardSprite::ShowBack(std::int32_t backPicture) {
    SetView(backPicture);
    SetCel(0);
    Show();
    faceUp_ = false;
}
