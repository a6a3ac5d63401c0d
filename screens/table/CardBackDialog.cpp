/*
 * Pages through card-back pictures and makes the clicked one the current back. The same five
 * design buttons serve all pages: ShowPage gives them the pictures of page_, and OnChoice works
 * out the back from the picture the button has at that moment. Page moves keep the dialog open,
 * while a design closes it with an OK result and Close cancels.
 */
#include "screens/table/CardBackDialog.h"

#include "engine/objects/CardSprite.h"
#include "poker/table/Deck.h"
#include "poker/table/PokerTable.h"
#include "screens/table/TablePanels.h"

namespace {

// A design's picture less this is the card back it stands for (3610 -> 2910).
constexpr std::int32_t kDesignToBack = 700;

}  // namespace

CardBackDialog::CardBackDialog() : ModalDialog(nullptr, true) {}

CardBackDialog::~CardBackDialog() { ForgetTablePanel(this); }

std::int32_t CardBackDialog::PageOfBack(std::int32_t back) {
    // Backs go in tens per page, so 2932 is on page 3. Numbers under 2920 fall to page 1, and
    // those from 2940 up to page 4.
    if (back >= 2940) return 4;
    if (back >= 2930) return 3;
    if (back < 2920) return 1;
    return 2;
}

void CardBackDialog::Build() {
    SetPicture(3600);
    if (ChoiceButton* previous = AddChoiceButton(*this, this, 3811, kPrevious, 60, 150, 0, VK_LEFT, 'B'))
        previous->SetLookCels(0, 1, 2, 0);
    if (ChoiceButton* next = AddChoiceButton(*this, this, 3810, kNextPage, 134, 150, 0, VK_RIGHT, 'N'))
        next->SetLookCels(0, 1, 2, 0);
    if (ChoiceButton* close = AddChoiceButton(*this, this, 8303, kClose, 248, 150, 0, VK_ESCAPE, 'C'))
        close->SetLookCels(0, 1, 2, 0);
    const std::int32_t xs[kDesigns] = {19, 87, 153, 222, 291};
    for (std::int32_t i = 0; i < kDesigns; ++i)
        designs_[i] = AddChoiceButton(*this, this, 3610 + i, i, xs[i], 47, 0, static_cast<std::uint8_t>('1' + i));
    page_ = PageOfBack(CardSprite::GetCurrentBack());
    ShowPage();
}

void CardBackDialog::ShowPage() {
    for (std::int32_t i = 0; i < kDesigns; ++i)
        if (designs_[i]) designs_[i]->SetView(3600 + 10 * page_ + i);
}

void CardBackDialog::Open() {
    SetResult(0);
    Show();
}

void CardBackDialog::OnOk() {
    SetResult(kResultOk);
    Hide();
}

void CardBackDialog::OnChoice(std::int32_t value) {
    switch (value) {
    case kPrevious:
        // Paging wraps round: going back from page 1 leads to page 4.
        page_ = page_ <= 1 ? kPages : page_ - 1;
        ShowPage();
        return;
    case kNextPage:
        page_ = page_ >= kPages ? 1 : page_ + 1;
        ShowPage();
        return;
    case kClose:
        OnCancel();
        return;
    default:
        break;
    }
    ChoiceButton* design = Design(value);
    if (!design) return;
    PokerTable* table = CurrentTable();
    const std::int32_t back = design->GetView() - kDesignToBack;
    // With a deck on the table the change goes through it; otherwise CardSprite is set directly.
    if (table && table->GetDeck())
        table->GetDeck()->SetCardBack(back);
    else
        CardSprite::SetCurrentBack(back);
    OnOk();
}
