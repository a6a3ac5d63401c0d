// The client's popup: a panel on a window of its own (or a given one) that every client dialog
// and table popup is built on, with an optional title strip. Showing and hiding it is logged
// (`panel shown <picture> [<title>]`, `panel hidden <picture> <result>`).
#pragma once

#include <cstdint>

#include "client/panel/ClientPanel.h"

class ClientTextLabel;
class ScreenObject;

class PopupPanel : public ClientPanel {
public:
    static constexpr std::int32_t kViewWidth = 640;
    static constexpr std::int32_t kViewHeight = 480;

    // Shows the wait cursor until the popup's window paints; no title.
    PopupPanel(MainWindow* window, bool modal);
    // The title label goes before the panel.
    ~PopupPanel() override;

    void Show() override;
    void Hide() override;
    // In the middle of the 640 x 480 view, redrawn; the title becomes as wide as the popup.
    void Center();
    // Made on first use (font 2, 20 high at 7, 3, left and centred vertically, priority 3);
    // each call makes it the popup's width - 20 wide and cuts the text to fit.
    void SetTitle(const char* text);
    ClientTextLabel* GetTitle() const;

protected:
    // The result written when the popup is hidden; a popup without one writes 0.
    virtual std::int32_t LoggedResult() const { return 0; }

private:
    // Kept as a screen object so that the panel deleting it first clears it.
    ScreenObject* title_ = nullptr;
};
