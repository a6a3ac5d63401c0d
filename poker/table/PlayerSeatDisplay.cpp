// What a seat shows besides its character and cards: nameplate, name and cash, the hand labels
// on their bubbles, the action bubble, the pot markers and the small card markers. Each shown
// text or marker is also written to the platform log.
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/objects/CardSprite.h"
#include "engine/core/ObjectList.h"
#include "engine/text/TextLabel.h"
#include "platform/win32.h"
#include "poker/players/TableCharacter.h"
#include "poker/table/NetworkSeats.h"
#include "poker/table/PlayerSeat.h"

namespace {

// Picture ids for this seat's views. kFirstNameplate and kSplitMarkerPicture are bases that the
// code adds a number to, so the pictures after them must stay in sequence.
constexpr std::int32_t kBubblePicture = 3200;
constexpr std::int32_t kActionPicture = 3113;
constexpr std::int32_t kWinMarkerPicture = 3470;
constexpr std::int32_t kSecondWinMarkerPicture = 3471;
constexpr std::int32_t kSplitMarkerPicture = 3472;
constexpr std::int32_t kFirstNameplate = 3105;
constexpr std::int32_t kCardMarkerPicture = 3700;
constexpr std::int32_t kHoleMarkerPicture = 3710;
constexpr std::int32_t kLabelFont = 5;
constexpr std::int32_t kNameFont = 1;
constexpr std::int32_t kCentred = kAlignCentre | kAlignMiddle;

View* MakeView(std::int32_t picture, std::int32_t x, std::int32_t y, std::int32_t priority) {
    auto* view = new View;
    if (!view) return nullptr;
    view->SetView(picture);
    view->MoveTo(x, y);
    view->SetPriority(priority);
    view->Init();
    return view;
}

TextLabel* MakeLabel(std::int32_t font, std::int32_t width, std::int32_t x, std::int32_t y, std::int32_t priority) {
    auto* label = new TextLabel;
    if (!label) return nullptr;
    label->SetFont(font);
    label->SetWidth(width);
    label->SetHeight(20);
    label->SetAlignment(kCentred);
    label->MoveTo(x, y);
    label->SetPriority(priority);
    label->Init();
    return label;
}

// The helpers from here to SetText accept null, so a seat whose pieces were never made can go
// through every show and hide path without checks of its own.
void ShowObject(ScreenObject* object) {
    if (object) object->Show();
}
void HideObject(ScreenObject* object) {
    if (object) object->Hide();
}
void SetText(TextLabel* label, const char* text) {
    if (label) label->SetText(text);
}

}  // namespace

// Splits the amount into groups of three digits, and %.3d pads the later groups with zeros: 1005
// gives "$1,005" and 2050007 gives "$2,050,007". The longest result fits easily in the 32-byte
// buffers used here.
void FormatMoney(char* out, std::size_t size, std::int32_t n) {
    if (n < 1000)
        std::snprintf(out, size, "$%d", n);
    else if (n < 1000000)
        std::snprintf(out, size, "$%d,%.3d", n / 1000, n % 1000);
    else
        std::snprintf(out, size, "$%d,%.3d,%.3d", n / 1000000, n % 1000000 / 1000, n % 1000);
}

// The upper four bits of the category's value are the index, so 0x30 gives entry 3, "Four Flush".
// The mask keeps the index within the 16 entries, and the order of the table must follow those
// bits.
const char* HandCategoryText(HandCategory category) {
    static const char* const kTexts[16] = {"",           "High Card",   "Pair",           "Four Flush",
                                           "Two Pair",   "3 Of A Kind", "Straight",       "Dog",
                                           "Tiger",      "Flush",       "Full House",     "4 Of A Kind",
                                           "Straight Flush", "Dog Flush", "Tiger Flush", "5 Of A Kind"};
    return kTexts[(category.Value() >> 4) & 0x0F];
}

// A high-card hand has no telling name, so its rank and four kickers are written instead, as five
// characters joined by dashes. Other hands get the name of their category, without ranks.
void DrawHandValueText(HandValue value, char* out, std::size_t size) {
    if (value.GetCategory() == kCategoryHighCard) {
        std::snprintf(out, size, "%c-%c-%c-%c-%c", value.GetRank().ToCharacter(), value.GetKicker1().ToCharacter(),
                      value.GetKicker2().ToCharacter(), value.GetKicker3().ToCharacter(),
                      value.GetKicker4().ToCharacter());
    } else {
        std::snprintf(out, size, "%s", HandCategoryText(value.GetCategory()));
    }
}

// Fills both lines for one code. Codes marked withAmount put the money on the second line; the
// rest put a fixed word or nothing there. Both buffers are written on every path, so a caller may
// show them without clearing them first.
void ActionBubbleTexts(std::int32_t code, std::int32_t amount, char* line1, std::size_t size1, char* line2,
                       std::size_t size2) {
    const char* first = nullptr;
    const char* second = "";
    bool withAmount = false;
    switch (code) {
        case 2: first = "Raise :"; withAmount = true; break;
        case 3: first = "Call"; break;
        case 4: first = "Fold"; break;
        case 5: first = "Check"; break;
        case 6: first = "Blind Open :"; withAmount = true; break;
        case 7: first = "Blind Raise :"; withAmount = true; break;
        case 9: first = "All-In"; break;
        case 10: first = "Match Pot"; break;
        case 99: first = "Thinking..."; break;
        case 100: first = "Stand Pat"; break;
        case 200: first = "I'm In"; break;
        case 201: first = "Sit Out"; break;
        case 1007: first = "Texas"; second = "Hold'em"; break;
        case 1008: first = "Omaha"; second = "Hold'em"; break;
        case 1009: first = "Omaha"; second = "Hi-Lo"; break;
        case 1010: first = "7 Card Stud"; break;
        case 1011: first = "7 Card Stud"; second = "Hi-Lo"; break;
        case 1012: first = "5 Card Draw"; break;
        case 1013: first = "5 Card Draw"; second = "Lowball"; break;
        case 1014: first = "5 Card Draw"; second = "Jacks..."; break;
        case 1015: first = "5 Card Stud"; break;
        case 1016: first = "Baseball"; break;
        case 1017: first = "High"; second = "Chicago"; break;
        case 1018: first = "Murder"; break;
        case 1019: first = "The Bitch"; break;
        case 1020: first = "Cincinnati"; break;
        case 1021: first = "Criss Cross"; break;
        case 1022: first = "Pass The"; second = "Trash"; break;
        default:
            // Here the code itself carries the number, so 103 becomes "Draw 3". The text is built
            // on the spot and the function returns early, because first is still null and must not
            // reach the print below.
            if (code >= 101 && code <= 105) {
                std::snprintf(line1, size1, "Draw %d", code - 100);
                std::snprintf(line2, size2, "%s", "");
                return;
            }
            // Any code without a case of its own ends here and reads as an opening bet with its
            // amount, so a new code needs its own case above.
            first = "Open :";
            withAmount = true;
            break;
    }
    std::snprintf(line1, size1, "%s", first);
    if (withAmount)
        FormatMoney(line2, size2, amount);
    else
        std::snprintf(line2, size2, "%s", second);
}

// Fields are separated by tabs, with the seat number first. A text too long for the buffer is cut,
// not overrun.
void PlayerSeat::LogLabel(const char* text) const {
    char fields[96];
    std::snprintf(fields, sizeof fields, "%d\t%s", seatNumber_, text);
    PlatformLogEvent("label", fields);
}

void PlayerSeat::LogMarker(std::int32_t picture, bool shown) const {
    char fields[48];
    std::snprintf(fields, sizeof fields, "%d\t%d\t%s", seatNumber_, picture, shown ? "shown" : "hidden");
    PlatformLogEvent("marker", fields);
}

// May be called again: the plate and the label are made once, while the name is looked up and set
// each time. The label is placed relative to the plate, so without a plate there is no name label
// either.
void PlayerSeat::CreateNameplate() {
    std::int32_t x = seatX_;
    std::int32_t y = seatY_;
    // With a character the plate follows the character's spot for this seat; otherwise it falls
    // back to the seat's own corner. The position only counts on the call that makes the plate.
    if (character_) {
        const POINT spot = character_->GetSpot(seatNumber_);
        x = spot.x - 6;
        y = spot.y + 84;
    }
    if (!nameplate_) nameplate_ = MakeView(kFirstNameplate + colorScheme_, x, y, 4);
    if (!nameLabel_ && nameplate_)
        nameLabel_ = MakeLabel(colorScheme_ == 3 ? kLabelFont : kNameFont, 86, nameplate_->GetLeft() + 5,
                               nameplate_->GetTop() + 7, nameplate_->GetPriority() + 1);
    const char* name = nullptr;
    // In a network session the name comes from the network seats alone, even for a human seat. A
    // name that can't be found leaves the label blank rather than keeping an earlier one.
    if (CurrentNetworkSession()) {
        if (NetworkSeats* net = CurrentNetworkSeats()) name = net->GetPlayerName(seatNumber_);
    } else if (kind_ == kSeatHuman) {
        if (auto* manager = dynamic_cast<PokerGameManager*>(g_gameManager)) name = manager->GetPlayerName();
    } else if (character_) {
        name = character_->GetName();
    }
    SetText(nameLabel_, name ? name : "");
}

// Call after CreateNameplate: the position is taken from the plate once, and later calls return at
// once. The label lies 15 below the name label, at 22 against 7 from the plate's top.
void PlayerSeat::CreateCashLabel() {
    if (cashLabel_) return;
    const std::int32_t left = nameplate_ ? nameplate_->GetLeft() : seatX_;
    const std::int32_t top = nameplate_ ? nameplate_->GetTop() : seatY_;
    cashLabel_ = MakeLabel(colorScheme_ == 3 ? kLabelFont : kNameFont, 86, left + 5, top + 22, 6);
}

// Bubbles open to the left of a right-side seat (-89) and to the right of the others (102). Each
// label has a priority one above its bubble's. The win and split markers share one spot, while the
// second win marker sits 21 higher and so doesn't cover them.
void PlayerSeat::CreateBubblesAndMarkers() {
    const std::int32_t d = IsRightSide() ? -89 : 102;
    const std::int32_t m = IsRightSide() ? 68 : 5;
    if (!upperBubble_) upperBubble_ = MakeView(kBubblePicture, seatX_ + d, seatY_ + 6, 400);
    if (!handLabel_ && upperBubble_)
        handLabel_ = MakeLabel(kLabelFont, 94, upperBubble_->GetLeft() - 4, upperBubble_->GetTop(), 401);
    if (!lowerBubble_) lowerBubble_ = MakeView(kBubblePicture, seatX_ + d, seatY_ + 22, 400);
    if (!valueLabel_ && lowerBubble_)
        valueLabel_ = MakeLabel(kLabelFont, 94, lowerBubble_->GetLeft() - 4, lowerBubble_->GetTop(), 401);
    if (!winMarker_) winMarker_ = MakeView(kWinMarkerPicture, seatX_ + m, seatY_ - 22, 500);
    if (!splitMarker_) splitMarker_ = MakeView(kSplitMarkerPicture, seatX_ + m, seatY_ - 22, 500);
    if (!secondWinMarker_) secondWinMarker_ = MakeView(kSecondWinMarkerPicture, seatX_ + m, seatY_ - 43, 500);
}

// Call after CreateNameplate, so that the first line can take its height from the name label;
// without one it uses seatY_ + 7. The action picture has the same place and priority as the upper
// hand bubble.
void PlayerSeat::CreateActionTexts() {
    const std::int32_t d = IsRightSide() ? -89 : 102;
    if (!actionPicture_) actionPicture_ = MakeView(kActionPicture, seatX_ + d, seatY_ + 6, 400);
    const std::int32_t left = actionPicture_ ? actionPicture_->GetLeft() : seatX_ + d;
    const std::int32_t nameTop = nameLabel_ ? nameLabel_->GetTop() : seatY_ + 7;
    if (!actionLine1_) actionLine1_ = MakeLabel(kLabelFont, 83, left, nameTop, 401);
    if (!actionLine2_) actionLine2_ = MakeLabel(kLabelFont, 80, left, seatY_ + 22, 401);
    // Slots 0 to 3 get the card marker picture and later slots the hole marker, at a higher
    // priority. All start at 0,0, because ShowCardMarkers moves a marker onto its card before
    // showing it.
    for (std::int32_t i = 0; i < kCardMarkers; ++i) {
        if (!cardMarkers_[i])
            cardMarkers_[i] = MakeView(i < 4 ? kCardMarkerPicture : kHoleMarkerPicture, 0, 0, i < 4 ? 101 : 121);
    }
}

// The scheme is an offset from the first nameplate picture, so scheme 3 shows 3108. It must be
// stored before SetLabelFonts runs, as that reads it to pick the font.
void PlayerSeat::SetColorScheme(std::int16_t scheme) {
    colorScheme_ = scheme;
    if (nameplate_) nameplate_->SetView(kFirstNameplate + scheme);
    SetLabelFonts();
}

void PlayerSeat::SetLabelFonts() {
    const std::int32_t font = colorScheme_ == 3 ? kLabelFont : kNameFont;
    if (nameLabel_) nameLabel_->SetFont(font);
    if (cashLabel_) cashLabel_->SetFont(font);
}

// An empty seat, or one without a cash label, shows and logs nothing. Changing cash_ doesn't
// refresh the label by itself; this has to be called.
void PlayerSeat::UpdateCashText() {
    if (kind_ == kSeatEmpty || !cashLabel_) return;
    char text[32];
    FormatMoney(text, sizeof text, cash_);
    cashLabel_->SetText(text);
    cashLabel_->Show();
    char fields[48];
    std::snprintf(fields, sizeof fields, "%d\t%s", seatNumber_, text);
    PlatformLogEvent("cash", fields);
}

// Shares the upper bubble with ShowDrawHandValue, so whichever of the two is called last replaces
// the other's text. The log line is written even when the label was never made.
void PlayerSeat::ShowHandCategory(HandCategory category) {
    SetText(handLabel_, HandCategoryText(category));
    ShowObject(upperBubble_);
    ShowObject(handLabel_);
    LogLabel(HandCategoryText(category));
}

void PlayerSeat::ShowDrawHandValue(HandValue value) {
    char text[32];
    DrawHandValueText(value, text, sizeof text);
    SetText(handLabel_, text);
    ShowObject(upperBubble_);
    ShowObject(handLabel_);
    LogLabel(text);
}

// Uses the lower bubble, so this value can stand under a text in the upper one.
void PlayerSeat::ShowHandValue(HandValue value) {
    char text[32];
    DrawHandValueText(value, text, sizeof text);
    SetText(valueLabel_, text);
    ShowObject(lowerBubble_);
    ShowObject(valueLabel_);
    LogLabel(text);
}

void PlayerSeat::HideHandLabel() {
    HideObject(handLabel_);
    HideObject(upperBubble_);
}

// Takes down the lower bubble that ShowHandValue filled. What ShowActionBubble shows is taken down
// by HideStatusBubble.
void PlayerSeat::HideActionBubble() {
    HideObject(valueLabel_);
    HideObject(lowerBubble_);
}

void PlayerSeat::ShowActionBubble(std::int32_t code, std::int32_t amount) {
    char line1[32];
    char line2[32];
    ActionBubbleTexts(code, amount, line1, sizeof line1, line2, sizeof line2);
    // The in or out answers and the game names clear both hand bubbles first, as the action
    // picture lies where the upper one is. Betting and draw codes leave the hand bubbles as they
    // are.
    if (code == 200 || code == 201 || (code >= 1007 && code <= 1022)) {
        HideHandLabel();
        HideActionBubble();
    }
    if (actionLine1_) actionLine1_->SetFont(kLabelFont);
    SetText(actionLine1_, line1);
    SetText(actionLine2_, line2);
    ShowObject(actionPicture_);
    ShowObject(actionLine1_);
    ShowObject(actionLine2_);
    char fields[96];
    std::snprintf(fields, sizeof fields, "%d\t%s\t%s", seatNumber_, line1, line2);
    PlatformLogEvent("bubble", fields);
}

void PlayerSeat::HideStatusBubble() {
    HideObject(actionLine1_);
    HideObject(actionLine2_);
    HideObject(actionPicture_);
}

void PlayerSeat::ShowWinMarker() {
    ShowObject(winMarker_);
    LogMarker(kWinMarkerPicture, true);
}

// The log line is written only if the marker was visible, so the test must come before the hide.
// ResetHand calls this for each seat, and seats without a marker showing stay out of the log.
void PlayerSeat::HideWinMarker() {
    if (winMarker_ && winMarker_->IsVisible()) LogMarker(kWinMarkerPicture, false);
    HideObject(winMarker_);
}

// n is added to the first split picture, so 2 shows 3474. It isn't checked here; the caller must
// pass an n that has a picture.
void PlayerSeat::ShowSplitMarker(std::int32_t n) {
    if (splitMarker_) splitMarker_->SetView(kSplitMarkerPicture + n);
    ShowObject(splitMarker_);
    LogMarker(kSplitMarkerPicture + n, true);
}

void PlayerSeat::HideSplitMarker() {
    // Asks the view for its picture, since ShowSplitMarker may have changed it; the hidden line
    // then names the same picture as the shown one.
    if (splitMarker_ && splitMarker_->IsVisible()) LogMarker(splitMarker_->GetView(), false);
    HideObject(splitMarker_);
}

void PlayerSeat::ShowSecondWinMarker() {
    ShowObject(secondWinMarker_);
    LogMarker(kSecondWinMarkerPicture, true);
}

void PlayerSeat::HideSecondWinMarker() {
    if (secondWinMarker_ && secondWinMarker_->IsVisible()) LogMarker(kSecondWinMarkerPicture, false);
    HideObject(secondWinMarker_);
}

// Marks the cards of this seat's hand that are also in the given set. The mode picks the first
// slot, the cel and the distance below the card's top: in mode 2 the first two matches take slots
// 2 and 3, with cel 1, 37 down. Markers from earlier calls stay, so modes with different first
// slots can show side by side.
void PlayerSeat::ShowCardMarkers(const CardSet& cards, std::int32_t mode) {
    struct Series {
        std::int32_t first, cel, dy;
    };
    static constexpr Series kModes[4] = {{0, 2, 21}, {0, 0, 19}, {2, 1, 37}, {4, 2, 21}};
    if (!hand_ || mode < 0 || mode > 3) return;
    const Series& series = kModes[mode];
    std::int32_t next = series.first;
    // Stops when the hand or the slots run out; matches beyond the last slot go unmarked.
    for (std::int32_t i = 0; i < hand_->Count() && next < kCardMarkers; ++i) {
        auto* card = static_cast<CardSprite*>(hand_->At(i));
        if (!card || !cards.Contains(CardOfSprite(card))) continue;
        // The slot number moves on even if that marker was never made, so one missing view costs
        // one mark and doesn't shift the others.
        View* marker = cardMarkers_[next++];
        if (!marker) continue;
        marker->SetCel(series.cel);
        const ScreenObject* sprite = card->GetSprite();
        marker->MoveTo(sprite ? sprite->GetLeft() : 0, (sprite ? sprite->GetTop() : 0) + series.dy);
        marker->Show();
        LogMarker(marker->GetView(), true);
    }
}

// Clears the slots of all modes at once, and unlike the pot markers writes nothing to the log.
void PlayerSeat::HideCardMarkers() {
    for (View* marker : cardMarkers_) HideObject(marker);
}
