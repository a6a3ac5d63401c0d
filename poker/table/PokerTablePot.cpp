// The pot across the table: its label and the chips thrown in, in the felt table's and the
// kitchen table's looks.
#include <cstdio>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/objects/View.h"
#include "engine/settings/Random.h"
#include "engine/sound/SoundEffect.h"
#include "engine/text/TextLabel.h"
#include "platform/win32.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// Shows the pot as a money label and as chips that gather with each contribution. UpdatePot
// refreshes the label and hands a positive amount to ShowPotChips, which turns it into a band,
// picks a picture for the current look, finds a place and shows one view. chipCount_ is both the
// number of chips on show and the next slot of chips_ to fill; ClearPotChips sets it back to zero
// but keeps the views for reuse.
constexpr std::int32_t kCommunityFamily = 2;
constexpr std::int32_t kChipSound = 900;
constexpr std::int32_t kLoosePriority = 2;
constexpr std::int32_t kStackPriority = 3;
constexpr std::int32_t kStackBand = 6;
constexpr std::int32_t kFirstStack = 3581;
constexpr std::int32_t kStacks = 7;
// Alternate-look chips closer than this in both directions to a recent one are thrown again.
constexpr std::int32_t kChipSpacing = 30;
constexpr std::int32_t kChipThrows = 8;

struct Area {
    std::int32_t left, right, top, bottom;
};

// Amount bands: below 5, 25, 100, 500, 1000, 5000, 25000, and above.
constexpr std::int32_t kBandLimits[7] = {5, 25, 100, 500, 1000, 5000, 25000};
constexpr std::int32_t kStandardChips[8] = {3415, 3425, 3435, 3445, 3455, 3465, 3485, 3495};
// The kitchen's loose chips of each band: first picture and how many there are (band 6 is a stack).
constexpr std::int32_t kKitchenFirst[8] = {3511, 3521, 3531, 3541, 3551, 3561, kFirstStack, 3591};
constexpr std::int32_t kKitchenCount[8] = {3, 6, 6, 6, 7, 16, kStacks, 6};

// Each stack's fixed spot (other families, community family).
struct StackSpot {
    std::int32_t x, y, communityX, communityY;
};
constexpr StackSpot kStackSpots[kStacks] = {{207, 197, 267, 197}, {223, 127, 253, 127}, {335, 109, 335, 109},
                                            {423, 117, 424, 128}, {429, 224, 439, 226}, {357, 277, 388, 278},
                                            {261, 250, 292, 251}};

// A limit belongs to the band above it: 24 is band 1, 25 is band 2, and 25000 or more is band 7.
// Testing band < 7 first keeps the index inside the table.
std::int32_t BandOf(std::int32_t amount) {
    std::int32_t band = 0;
    while (band < 7 && amount >= kBandLimits[band]) ++band;
    return band;
}

}  // namespace

void PokerTable::UpdatePot(std::int32_t amount) {
    char money[32];
    // The pot is counted in bet units, so it is multiplied here, while amount is used as given and
    // only chooses the chip.
    FormatMoney(money, sizeof money, bettingRound_.GetPot() * betUnit_);
    char text[40];
    std::snprintf(text, sizeof text, "Pot %s", money);
    if (potLabel_) {
        potLabel_->SetText(text);
        potLabel_->Show();
    }
    PlatformLogEvent("pot", text);
    if (amount > 0 && chipCount_ < kMaxChips) ShowPotChips(amount);
}

void PokerTable::ShowPotChips(std::int32_t amount) {
    if (chipCount_ >= kMaxChips) return;
    const bool community = family_ == kCommunityFamily;
    Area area{275, 358, 193, 276};
    if (community) area = Area{315, 398, 193, 276};
    if (alternateLook_) area = community ? Area{286, 498, 113, 330} : Area{208, 499, 140, 313};

    const std::int32_t band = BandOf(amount);
    std::int32_t picture = kStandardChips[band];
    bool stack = false;
    if (alternateLook_) {
        const std::int32_t first = kKitchenFirst[band];
        const std::int32_t count = kKitchenCount[band];
        if (band == kStackBand) {
            stack = true;
            bool recent = true;
            // The last four stacks are barred, so a fixed spot is not taken again while its stack
            // is recent. Seven stacks leave at least three choices, which lets the loop end.
            while (recent) {
                picture = first + Random(count);
                recent = false;
                for (std::int32_t shown : lastStacks_) recent = recent || shown == picture;
            }
            for (std::int32_t i = 3; i > 0; --i) lastStacks_[i] = lastStacks_[i - 1];
            lastStacks_[0] = picture;
        } else {
            // Each loose band has at least three pictures, so a draw that differs from the band's
            // last pick can be found.
            do {
                picture = first + Random(count);
            } while (picture == lastChipPick_[band]);
        }
        lastChipPick_[band] = picture;
    }

    // The reference puts a new view into the array itself, so after a clear the slot only needs
    // another picture and priority.
    View*& chip = chips_[chipCount_];
    if (!chip) {
        chip = new View;
        if (!chip) return;
        chip->SetView(picture);
        chip->SetPriority(stack ? kStackPriority : kLoosePriority);
        chip->Init();
    } else {
        chip->SetView(picture);
        chip->SetPriority(stack ? kStackPriority : kLoosePriority);
    }

    std::int32_t x = 0;
    std::int32_t y = 0;
    if (stack) {
        // Picture 3584 is entry 3: (423, 117), or (424, 128) for the community family.
        const StackSpot& spot = kStackSpots[picture - kFirstStack];
        x = community ? spot.communityX : spot.x;
        y = community ? spot.communityY : spot.y;
    } else {
        // The + 1 lets the chip touch the far edge. At width 20 in the first area, spanX is 358 -
        // 275 - 20 + 1 = 64, so x runs from 275 to 338.
        const std::int32_t spanX = area.right - area.left - chip->GetWidth() + 1;
        const std::int32_t spanY = area.bottom - area.top - chip->GetHeight() + 1;
        if (!alternateLook_) {
            // The mean of two throws gathers the chips towards the middle of the pot.
            x = area.left + (Random(spanX) + Random(spanX)) / 2;
            y = area.top + (Random(spanY) + Random(spanY)) / 2;
        } else {
            // If every throw is crowded, the last one stands. Against a chip at (300, 200), (325,
            // 210) is crowded but (335, 200) is not, as distance in one direction is enough.
            for (std::int32_t throwNo = 0; throwNo < kChipThrows; ++throwNo) {
                x = area.left + Random(spanX);
                y = area.top + Random(spanY);
                bool crowded = false;
                for (std::int32_t i = 0; i < 3; ++i)
                    crowded = crowded || (std::abs(x - lastChipX_[i]) < kChipSpacing && std::abs(y - lastChipY_[i]) < kChipSpacing);
                if (!crowded) break;
            }
        }
    }
    // Stacks are recorded too, so later loose chips are also thrown again when they land near one.
    for (std::int32_t i = 2; i > 0; --i) {
        lastChipX_[i] = lastChipX_[i - 1];
        lastChipY_[i] = lastChipY_[i - 1];
    }
    lastChipX_[0] = x;
    lastChipY_[0] = y;
    chip->MoveTo(x, y);
    chip->Show();
    ++chipCount_;
}

void PokerTable::ClearPotChips() {
    if (potLabel_) potLabel_->Hide();
    for (View* chip : chips_) {
        if (chip) chip->Hide();
    }
    chipCount_ = 0;
}

void PokerTable::PlayChipSound() {
    if (alternateLook_) return;
    if (g_gameManager && g_gameManager->GetSoundEffect()) g_gameManager->GetSoundEffect()->Play(kChipSound);
}
