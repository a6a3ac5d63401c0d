/*
 * Takes the player's declaration of high, low or both and, if asked, shows the matching hand at
 * the seat. Open stores the hands and seat, limits the splits by mode and preselects an answer.
 * Clicks on buttons and on split pictures meet in Choose, which keeps the choice, the split and
 * the lit buttons in step. The stud panel at the end is a separate, simpler form that has no
 * hands, splits or highlights.
 */
#include "screens/table/DeclarePanel.h"

#include "engine/objects/View.h"
#include "engine/panel/DialogButtons.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "screens/table/TablePanels.h"

namespace {

constexpr std::int32_t kChoicePicture = 8313;
constexpr std::int32_t kHighlightPicture = 3308;

// All four cels are made the same, so the picture looks alike whether it is pressed, hovered over
// or disabled. Its look tells whether the split is on offer, not whether it is chosen.
void SetPictureLit(ChoiceButton* picture, bool lit) {
    if (!picture) return;
    const std::int32_t cel = lit ? 1 : 0;
    picture->SetNormalCels(cel, cel, cel, cel);
}

void EnableIf(CommandButton* button, bool on) {
    if (!button) return;
    if (on)
        button->Enable();
    else
        button->Disable();
}

}  // namespace

DeclarePanel::DeclarePanel() : ModalDialog(nullptr, false) {}

DeclarePanel::~DeclarePanel() { ForgetTablePanel(this); }

void DeclarePanel::Build() {
    SetPicture(3816);
    AddStandardButtons(4);
    SetHelpContext(kHelpContext);
    if (DialogHelpButton* help = HelpButton()) help->SetHelpContext(kHelpContext);
    const struct {
        std::int32_t x, y, width;
        std::uint8_t key, second;
    } places[5] = {{9, 31, 50, '1', 'H'}, {9, 51, 50, '2', 'L'}, {9, 71, 80, '3', 'P'}, {33, 168, 15, '4', 'C'},
                   {104, 168, 15, '5', 'R'}};
    // Button i carries value i + 1, and each has two keys: '1' or 'H' for high, for example.
    for (std::int32_t i = 0; i < 5; ++i)
        buttons_[i] = AddChoiceButton(*this, this, kChoicePicture, i + 1, places[i].x, places[i].y, places[i].width,
                                      places[i].key, places[i].second);
    // The split pictures stand for their split buttons (values 14 and 15 tell them apart).
    pictures_[0] = AddChoiceButton(*this, this, 3815, 10 + kFirstSplit, 25, 101, 0);
    // Adding 10 gives this picture the value 15, which OnChoice turns back into 5.
    pictures_[1] = AddChoiceButton(*this, this, 3817, 10 + kSecondSplit, 81, 128, 0);
    // Made hidden at 0, 0; Open moves a highlight to its button when there is a suggestion.
    for (View*& highlight : highlights_) highlight = AddPanelPicture(*this, kHighlightPicture, 0, 0, 2, false);
}

void DeclarePanel::Open(std::int16_t suggestion, std::int16_t mode, std::int32_t showFlag, std::int32_t seat,
                        HandValue high, HandValue low, HandValue firstHigh, HandValue firstLow, HandValue secondHigh,
                        HandValue secondLow) {
    // The seat, flag, hands and split are all stored before Choose runs below, because it reads
    // them to show the hand at once.
    seat_ = seat;
    showFlag_ = showFlag;
    const HandValue hands[6] = {high, low, firstHigh, firstLow, secondHigh, secondLow};
    for (std::int32_t i = 0; i < 6; ++i) hands_[i] = hands[i];
    // Mode 2 alone rules out the first split, and only 2 and 3 allow the second. The starting
    // split is therefore 2 for mode 2 and 1 otherwise.
    const bool first = mode != 2;
    const bool second = mode == 2 || mode == 3;
    split_ = first ? 1 : 2;
    EnableIf(buttons_[3], first);
    EnableIf(pictures_[0], first);
    SetPictureLit(pictures_[0], first);
    EnableIf(buttons_[4], second);
    EnableIf(pictures_[1], second);
    SetPictureLit(pictures_[1], second);

    if (suggestion >= 1 && suggestion <= 5) {
        // A suggestion of 3 keeps the split set from the mode, while 4 or 5 sets its own.
        Choose(suggestion);
        if (suggestion <= 3) {
            FrameWith(highlights_[0], buttons_[suggestion - 1]);
            if (highlights_[1]) highlights_[1]->Hide();
        } else {
            // A split suggestion marks two buttons: 5 frames both the "both" button and the second
            // split's.
            FrameWith(highlights_[0], buttons_[kBoth - 1]);
            FrameWith(highlights_[1], buttons_[suggestion - 1]);
        }
    } else {
        // With no suggestion high is preselected, but nothing is framed.
        Choose(kHigh);
        for (View* highlight : highlights_)
            if (highlight) highlight->Hide();
    }
    SetResult(0);
    Show();
}

// Split pictures send 14 or 15 and are brought back to 4 or 5; the buttons' own values pass
// unchanged.
void DeclarePanel::OnChoice(std::int32_t value) {
    if (value > 10)
        Choose(value - 10);
    else
        Choose(value);
}

// Sets the choice and relights all five buttons. Choosing a split also means choosing both, so
// choice_ is only ever 1, 2 or 3 and split_ holds the rest. Unknown values change nothing.
void DeclarePanel::Choose(std::int32_t value) {
    auto chosen = [this](std::int32_t v, bool on) {
        if (ChoiceButton* button = Button(v)) button->ShowChosen(on);
    };
    switch (value) {
    case kHigh:
        choice_ = kHigh;
        // The loop runs over the split buttons too, so high turns them off; split_ keeps its value
        // for a later "both".
        for (std::int32_t v = 1; v <= 5; ++v) chosen(v, v == kHigh);
        if (showFlag_) {
            if (PlayerSeat* seat = CurrentTable() ? CurrentTable()->GetSeat(seat_) : nullptr) {
                seat->ShowHandCategory(hands_[0].GetCategory());
                seat->HideActionBubble();
            }
        }
        break;
    case kLow:
        choice_ = kLow;
        for (std::int32_t v = 1; v <= 5; ++v) chosen(v, v == kLow);
        if (showFlag_) {
            if (PlayerSeat* seat = CurrentTable() ? CurrentTable()->GetSeat(seat_) : nullptr) {
                seat->HideHandLabel();
                seat->ShowHandValue(hands_[1]);
            }
        }
        break;
    case kBoth:
    case kFirstSplit:
    case kSecondSplit:
        choice_ = kBoth;
        // A click on "both" itself keeps the split in force.
        if (value != kBoth) split_ = value == kFirstSplit ? 1 : 2;
        chosen(kHigh, false);
        chosen(kLow, false);
        chosen(kBoth, true);
        chosen(kFirstSplit, split_ == 1);
        chosen(kSecondSplit, split_ == 2);
        // Hands lie in pairs from index 2: split 1 shows hands 2 and 3, split 2 shows hands 4 and
        // 5.
        ShowHands(hands_[split_ == 1 ? 2 : 4], hands_[split_ == 1 ? 3 : 5]);
        break;
    default:
        break;
    }
}

// The high hand is shown by its category and the low one by its value. Nothing is shown if Open
// was given a zero flag or there is no seat.
void DeclarePanel::ShowHands(HandValue high, HandValue low) {
    if (!showFlag_) return;
    PlayerSeat* seat = CurrentTable() ? CurrentTable()->GetSeat(seat_) : nullptr;
    if (!seat) return;
    seat->ShowHandCategory(high.GetCategory());
    seat->ShowHandValue(low);
}

StudDeclarePanel::StudDeclarePanel() : ModalDialog(nullptr, false) {}

StudDeclarePanel::~StudDeclarePanel() { ForgetTablePanel(this); }

void StudDeclarePanel::Build() {
    SetPicture(3705);
    AddStandardButtons(4);
    SetHelpContext(kHelpContext);
    if (DialogHelpButton* help = HelpButton()) help->SetHelpContext(kHelpContext);
    buttons_[0] = AddChoiceButton(*this, this, kChoicePicture, 1, 11, 31, 50);
    buttons_[1] = AddChoiceButton(*this, this, kChoicePicture, 2, 11, 51, 50);
}

// Any suggestion other than 2 preselects high, so 0 gives 1.
void StudDeclarePanel::Open(std::int16_t suggestion) {
    OnChoice(suggestion == 2 ? 2 : 1);
    SetResult(0);
    Show();
}

void StudDeclarePanel::OnChoice(std::int32_t value) {
    // Other values are dropped, so the choice stays 1 or 2.
    if (value != 1 && value != 2) return;
    choice_ = static_cast<std::int16_t>(value);
    for (std::int32_t v = 1; v <= 2; ++v)
        if (buttons_[v - 1]) buttons_[v - 1]->ShowChosen(v == value);
}
