// The card-back chooser: four pages of five designs.
#pragma once

#include <cstdint>

#include "engine/panel/ModalDialog.h"
#include "screens/table/ChoiceButton.h"

class CardBackDialog : public ModalDialog, public ChoiceTarget {
public:
    static constexpr std::int32_t kDesigns = 5;
    static constexpr std::int32_t kPages = 4;
    // Values of the other buttons (designs are 0-4).
    static constexpr std::int32_t kPrevious = 10;
    static constexpr std::int32_t kNextPage = 11;
    static constexpr std::int32_t kClose = 12;

    CardBackDialog();
    ~CardBackDialog() override;
    // The page follows the card back in use.
    void Build();
    void Open();
    void OnOk() override;
    void OnChoice(std::int32_t value) override;

    std::int32_t GetPage() const { return page_; }
    ChoiceButton* Design(std::int32_t i) const { return i >= 0 && i < kDesigns ? designs_[i] : nullptr; }
    // The page that shows a card back.
    static std::int32_t PageOfBack(std::int32_t back);

private:
    void ShowPage();

    ChoiceButton* designs_[kDesigns] = {};
    std::int32_t page_ = 1;
};
