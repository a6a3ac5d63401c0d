// Picks the player whose bank and statistics are reset (after a confirmation).
#pragma once

#include <cstdint>

#include "engine/panel/ModalDialog.h"
#include "screens/table/ChoiceButton.h"

class TextLabel;

class ResetPlayerDialog : public ModalDialog, public ChoiceTarget {
public:
    static constexpr std::int32_t kHelpContext = 17;
    static constexpr std::int32_t kPrevious = 1;
    static constexpr std::int32_t kNext = 2;

    ResetPlayerDialog();
    ~ResetPlayerDialog() override;
    void Build();
    // Shows "LastPlayer" (default "You").
    void Open();
    // Keeps the name and asks the confirmation.
    void OnOk() override;
    // The arrows step through the roster's names.
    void OnChoice(std::int32_t value) override;

    const char* ShownName() const;
    // The name kept from OK until the confirmation's Yes (program-wide).
    static const char* NameToReset();
    static void SetNameToReset(const char* name);

private:
    TextLabel* name_ = nullptr;
};
