// The modal list of the roster's players, or of the hall of fame or shame, seven rows at a time
// with four column pages (overall, casino games, home games, tournaments).
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/buttons/CommandButton.h"
#include "engine/panel/ModalDialog.h"
#include "screens/records/PlayerRoster.h"

class StatisticsScreen;
class TextLabel;
class View;

// Whole dollars in groups of three, a negative value between "(" and ")".
void FormatStatNumber(char* out, std::size_t size, std::int64_t value);

class StatisticsButton : public CommandButton {
public:
    StatisticsButton(StatisticsScreen* screen, std::int32_t picture) : CommandButton(0), screen_(screen) { SetView(picture); }

protected:
    StatisticsScreen* screen_;
};

class StatisticsColumnButton : public StatisticsButton {
public:
    StatisticsColumnButton(StatisticsScreen* screen, std::int32_t page) : StatisticsButton(screen, 8313), page_(page) {}
    void Click(std::int32_t) override;

private:
    std::int32_t page_;
};
class StatisticsScrollUpButton : public StatisticsButton {
public:
    using StatisticsButton::StatisticsButton;
    void Click(std::int32_t) override;
};
class StatisticsScrollDownButton : public StatisticsButton {
public:
    using StatisticsButton::StatisticsButton;
    void Click(std::int32_t) override;
};
// The thumb only shows where the list stands.
class StatisticsThumb : public StatisticsButton {
public:
    using StatisticsButton::StatisticsButton;
    void Click(std::int32_t) override {}
};

class StatisticsScreen : public ModalDialog {
public:
    static constexpr std::int32_t kVisibleRows = 7;
    static constexpr std::int32_t kColumns = 4;

    StatisticsScreen();
    ~StatisticsScreen() override = default;

    void Build();
    // 0-5 the standings (opening on that page), 6 the hall of fame, 7 the hall of shame.
    void Open(std::int32_t view);
    void Show() override { ModalDialog::Show(); }
    void OnOk() override { ModalDialog::OnOk(); }

    void ClickColumn(std::int32_t page);
    void ScrollUp();
    void ScrollDown();
    void ShowRows();

    std::int32_t GetView() const { return view_; }
    std::int32_t CurrentPage() const { return currentPage_; }
    std::int32_t RowCount() const { return rowCount_; }
    std::int32_t TopRow() const { return topRow_; }
    const char* Title() const;
    // The label of a shown row's name (column 0) or column 1-4; null when it is hidden.
    TextLabel* Cell(std::int32_t row, std::int32_t column) const;
    // The font asked for a row's name (8 marks the current player).
    std::int32_t NameFont(std::int32_t row) const { return nameFonts_[row]; }
    CommandButton* Thumb() const { return thumb_; }
    CommandButton* ScrollUpButton() const { return up_; }
    View* Header(std::int32_t index) const { return headers_[index]; }

private:
    bool IsHall() const { return view_ == 6 || view_ == 7; }
    std::int64_t SortKey(const StatisticsRow& row) const;
    void PlaceThumb();

    std::int32_t openPage_ = 0;
    std::int32_t currentPage_ = -1;
    StatisticsColumnButton* columns_[kColumns] = {};
    View* headers_[4] = {};  // 8361, 8363, 8362, 8364
    TextLabel* title_ = nullptr;
    TextLabel* cells_[kVisibleRows][5] = {};
    std::int32_t nameFonts_[kVisibleRows] = {};
    CommandButton* up_ = nullptr;
    CommandButton* thumb_ = nullptr;
    CommandButton* down_ = nullptr;
    std::int32_t view_ = 0;
    StatisticsRow rows_[kHallRows] = {};
    std::int16_t order_[kHallRows] = {};
    std::int16_t rowCount_ = 0;
    std::int16_t topRow_ = 0;
};
