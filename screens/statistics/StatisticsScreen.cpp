/*
 * Shows the standings or a hall list as a sorted, scrolling table. Open has the roster fill rows_
 * once and lists the used entries in order_; after that, sorting and scrolling work on indexes and
 * leave the rows in place. A column click sets currentPage_, which decides the sort key, the
 * headers and the values shown. Column clicks and scroll steps both end in ShowRows, which refills
 * the labels made by Build from order_, starting at topRow_.
 */
#include "screens/statistics/StatisticsScreen.h"

#include <strings.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/objects/View.h"
#include "engine/text/TextLabel.h"
#include "screens/records/RosterAccess.h"

namespace {

constexpr std::int32_t kThumbX = 469;
constexpr std::int32_t kThumbTop = 148;

TextLabel* MakeLabel(ModalDialog& dialog, std::int32_t font, std::int32_t width, std::int32_t height,
                     std::int32_t alignment, std::int32_t x, std::int32_t y) {
    auto* label = new TextLabel;
    if (!label) return nullptr;
    label->SetFont(font);
    label->SetWidth(width);
    label->SetHeight(height);
    label->SetAlignment(alignment);
    dialog.AddControl(label, false);
    label->MoveTo(x, y);
    return label;
}

}  // namespace

// Picks the format by size and pads the later groups to three digits, so 1005 gives "1,005" and
// -1234567 gives "(1,234,567)".
void FormatStatNumber(char* out, std::size_t size, std::int64_t value) {
    const char* open = value < 0 ? "(" : "";
    const char* close = value < 0 ? ")" : "";
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude does
    // not fit in the signed type.
    const std::uint64_t m = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // Amounts of a billion and more take a fourth group rather than an overlong first one.
    if (m < 1000) std::snprintf(out, size, "%s%" PRIu64 "%s", open, m, close);
    else if (m < 1000000) std::snprintf(out, size, "%s%" PRIu64 ",%.3" PRIu64 "%s", open, m / 1000, m % 1000, close);
    else if (m < 1000000000) std::snprintf(out, size, "%s%" PRIu64 ",%.3" PRIu64 ",%.3" PRIu64 "%s", open, m / 1000000, m / 1000 % 1000, m % 1000, close);
    else
        std::snprintf(out, size, "%s%" PRIu64 ",%.3" PRIu64 ",%.3" PRIu64 ",%.3" PRIu64 "%s", open, m / 1000000000, m / 1000000 % 1000,
                      m / 1000 % 1000, m % 1000, close);
}

void StatisticsColumnButton::Click(std::int32_t) { screen_->ClickColumn(page_); }
void StatisticsScrollUpButton::Click(std::int32_t) { screen_->ScrollUp(); }
void StatisticsScrollDownButton::Click(std::int32_t) { screen_->ScrollDown(); }

StatisticsScreen::StatisticsScreen() : ModalDialog(nullptr, true) {}

void StatisticsScreen::Build() {
    SetPicture(8360);
    AddStandardButtons(1);
    PlaceAt(70, 80);
    title_ = MakeLabel(*this, 7, 164, 19, kAlignLeft | kAlignMiddle, 10, 5);
    if (title_) {
        title_->SetPriority(3);
        title_->Show();
    }
    const struct {
        std::int32_t picture, x;
    } headers[4] = {{8361, 241}, {8363, 163}, {8362, 241}, {8364, 241}};
    for (std::int32_t h = 0; h < 4; ++h) {
        headers_[h] = new View;
        if (!headers_[h]) continue;
        headers_[h]->SetView(headers[h].picture);
        AddControl(headers_[h], false);
        headers_[h]->MoveTo(headers[h].x, 106);
    }
    const std::int32_t columnX[kColumns] = {32, 146, 260, 374};
    // The index given to the button is the page its click passes to ClickColumn.
    for (std::int32_t k = 0; k < kColumns; ++k) {
        columns_[k] = new StatisticsColumnButton(this, k);
        if (!columns_[k]) continue;
        columns_[k]->SetLookCels(0, 1, 1, 0);
        AddControl(columns_[k], true);
        columns_[k]->MoveTo(columnX[k], 62);
        columns_[k]->SetWidth(78);
    }
    up_ = new StatisticsScrollUpButton(this, 8317);
    thumb_ = new StatisticsThumb(this, 8319);
    down_ = new StatisticsScrollDownButton(this, 8318);
    if (up_) {
        up_->SetAutoRepeat(30, 6);
        AddControl(up_, true);
        up_->MoveTo(kThumbX, 132);
    }
    if (thumb_) {
        thumb_->SetLookCels(0, 1, 0, 0);
        AddControl(thumb_, false);
        thumb_->MoveTo(kThumbX, kThumbTop);
    }
    if (down_) {
        down_->SetAutoRepeat(30, 6);
        AddControl(down_, true);
        down_->MoveTo(kThumbX, 240);
    }
    const std::int32_t cellX[5] = {12, 148, 230, 310, 389};
    // Rows are 17 apart, from y 134 for the first to 236 for the seventh. Column 0 takes the name,
    // the other four right-aligned numbers.
    for (std::int32_t r = 0; r < kVisibleRows; ++r) {
        const std::int32_t y = 134 + 17 * r;
        cells_[r][0] = MakeLabel(*this, 10, 135, 17, kAlignLeft | kAlignMiddle, cellX[0], y);
        for (std::int32_t c = 1; c < 5; ++c) cells_[r][c] = MakeLabel(*this, 10, 75, 17, kAlignRight | kAlignMiddle, cellX[c], y);
    }
}

const char* StatisticsScreen::Title() const { return title_ ? title_->GetText() : ""; }

TextLabel* StatisticsScreen::Cell(std::int32_t row, std::int32_t column) const {
    TextLabel* label = cells_[row][column];
    return label && label->IsVisible() ? label : nullptr;
}

void StatisticsScreen::Open(std::int32_t view) {
    // No page is current yet, so the click at the end of this method is not dismissed as a repeat
    // and does sort the list.
    currentPage_ = -1;
    rowCount_ = 0;
    topRow_ = 0;
    // A view outside 0 to 7 falls back to 0. The halls start on page 0, since their view number is
    // not a page.
    view_ = view < 0 || view > 7 ? 0 : view;
    openPage_ = IsHall() ? 0 : view_;
    // Clearing the names matters: an empty name marks an unused entry below, so rows of an earlier
    // view would otherwise be listed again.
    for (StatisticsRow& row : rows_) row = StatisticsRow{};
    PlayerRoster* roster = TheRoster();
    std::int32_t capacity = kRosterProfiles;
    if (roster) {
        if (view_ == 6) {
            roster->ListHallOfFame(rows_);
            capacity = kHallRows;
        } else if (view_ == 7) {
            roster->ListHallOfShame(rows_);
            capacity = kHallRows;
        } else {
            roster->GetStandings(rows_);
        }
    }
    if (title_)
        title_->SetText(view_ == 6 ? "Hall of Fame Statistics" : view_ == 7 ? "Hall of Shame Statistics" : "Current Statistics");
    // Skips unused entries, so gaps do no harm: with names only in entries 0 and 2, order_ starts
    // 0, 2 and rowCount_ is 2.
    for (std::int32_t i = 0; i < capacity; ++i) {
        if (rows_[i].name[0] == '\0') continue;
        order_[rowCount_] = static_cast<std::int16_t>(i);
        ++rowCount_;
    }
    // Eight rows are the first count that does not fit in the seven visible ones.
    const bool scrolls = rowCount_ >= 8;
    for (CommandButton* button : {up_, down_}) {
        if (!button) continue;
        if (scrolls) button->SetLookCels(0, 1, 0, 0);
        else button->SetLookCels(2, 2, 2, 2);
    }
    if (thumb_) {
        if (scrolls) {
            thumb_->MoveTo(kThumbX, kThumbTop);
            thumb_->Show();
        } else {
            thumb_->Hide();
        }
    }
    // The click sorts and then shows the rows. Views 4 and 5 have no column button, so their rows
    // are shown in roster order with the overall values.
    if (openPage_ < kColumns && columns_[openPage_]) columns_[openPage_]->Click(0);
    else ShowRows();
}

std::int64_t StatisticsScreen::SortKey(const StatisticsRow& row) const {
    switch (currentPage_) {
    case 1: return row.casinoWinnings;
    case 2: return row.homeWinnings;
    case 3: return row.tournamentResult;
    default: return row.netResult;
    }
}

void StatisticsScreen::ClickColumn(std::int32_t page) {
    if (page < 0 || page >= kColumns) return;
    // Set before the test for the same page, so a repeated click still restores the selected look.
    if (columns_[page]) columns_[page]->SetLookCels(2, 3, 2, 2);
    if (page == currentPage_) return;
    currentPage_ = page;
    for (std::int32_t k = 0; k < kColumns; ++k)
        if (k != page && columns_[k]) columns_[k]->SetLookCels(0, 1, 0, 0);
    // Headers: 8362 for the standings' first page, 8363 for pages 1 and 2, 8364 for page 3.
    const bool show[4] = {false, page == 1 || page == 2, page == 0 && !IsHall(), page == 3};
    for (std::int32_t h = 0; h < 4; ++h) {
        if (!headers_[h]) continue;
        if (show[h]) headers_[h]->Show();
        else headers_[h]->Hide();
    }
    // Selection sort of the indexes, largest key first, with equal keys ordered by name without
    // regard to case. topRow_ is not touched, so a scrolled list stays scrolled when the page
    // changes.
    for (std::int32_t i = 0; i < rowCount_; ++i) {
        std::int32_t best = i;
        for (std::int32_t j = i + 1; j < rowCount_; ++j) {
            const StatisticsRow& a = rows_[order_[j]];
            const StatisticsRow& b = rows_[order_[best]];
            if (SortKey(a) > SortKey(b) || (SortKey(a) == SortKey(b) && strcasecmp(a.name, b.name) < 0)) best = j;
        }
        const std::int16_t t = order_[i];
        order_[i] = order_[best];
        order_[best] = t;
    }
    ShowRows();
}

void StatisticsScreen::ShowRows() {
    // Hiding every cell first keeps values of the previous page or of a longer list from staying
    // visible, since the loop below shows only the cells it fills.
    for (auto& row : cells_)
        for (TextLabel* label : row)
            if (label) label->Hide();
    PokerGameManager* manager = ThePokerManager();
    const char* current = manager ? manager->GetPlayerName() : "";
    for (std::int32_t r = 0; r < kVisibleRows && r < rowCount_ && topRow_ + r < rowCount_; ++r) {
        const StatisticsRow& row = rows_[order_[topRow_ + r]];
        std::int64_t values[4];
        std::int32_t count = 1;
        switch (currentPage_) {
        case 1: values[0] = row.casinoWinnings; break;
        case 2: values[0] = row.homeWinnings; break;
        case 3: {
            // Widened before adding, so the sum cannot overflow a 32-bit count.
            const std::int64_t played = static_cast<std::int64_t>(row.tournamentsWon) + row.tournamentsLost;
            values[0] = row.tournamentResult;
            values[1] = row.tournamentWinnings;
            values[2] = played;
            // Percentage of tournaments won, rounded to the nearest whole number by adding half
            // the divisor: 2 won and 1 lost give (400 + 3) / 6 = 67. With none played it is 0,
            // which avoids dividing by zero.
            values[3] = played > 0 ? (200 * static_cast<std::int64_t>(row.tournamentsWon) + played) / (2 * played) : 0;
            count = 4;
            break;
        }
        default:
            values[0] = row.netResult;
            if (!IsHall()) {
                values[1] = row.cash;
                values[2] = row.bank;
                values[3] = row.loanDebt;
                count = 4;
            }
            break;
        }
        if (TextLabel* name = cells_[r][0]) {
            // The current player is marked only in the standings, and the name must match exactly,
            // including case.
            nameFonts_[r] = !IsHall() && std::strcmp(row.name, current) == 0 ? 8 : 10;
            name->SetFont(nameFonts_[r]);
            name->SetText(row.name);
            name->Show();
        }
        for (std::int32_t c = 0; c < count; ++c) {
            TextLabel* label = cells_[r][c + 1];
            if (!label) continue;
            char text[40];
            FormatStatNumber(text, sizeof text, values[c]);
            label->SetText(text);
            label->Show();
        }
    }
}

void StatisticsScreen::PlaceThumb() {
    // Spreads 82 pixels over the possible top rows. With 10 rows topRow_ runs from 0 to 3, so 1
    // puts the thumb at 148 + 82 / 3 = 175 and 3 puts it at 230. The test also keeps the divisor
    // above zero.
    if (thumb_ && rowCount_ > kVisibleRows) thumb_->MoveTo(kThumbX, kThumbTop + topRow_ * 82 / (rowCount_ - kVisibleRows));
    ShowRows();
}

void StatisticsScreen::ScrollUp() {
    if (topRow_ <= 0) return;
    --topRow_;
    PlaceThumb();
}

void StatisticsScreen::ScrollDown() {
    // The last top row is the one that leaves seven rows in view, 3 for 10 rows. With seven rows
    // or fewer the limit is zero or below, so the list does not move.
    if (topRow_ >= rowCount_ - kVisibleRows) return;
    ++topRow_;
    PlaceThumb();
}
