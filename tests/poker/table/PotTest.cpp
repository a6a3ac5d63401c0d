/*
 * Drives the pot display of a PokerTable: the label text, the chip pictures chosen by amount,
 * where chips land, the limit on chips and the chip sound. Each test gets a fresh table on variant
 * 12 with a betting round already started, then reads chips back by index and the label by its
 * text. Where an exact picture or position matters, ScriptedRandom replaces the random source and
 * hands out g_draws from the front, so a queue must list values in the order the table asks for
 * them. The hook and the queue are global and are reset after each test.
 */
#include <deque>
#include <set>

#include "engine/objects/View.h"
#include "engine/settings/Random.h"
#include "engine/sound/SoundEffect.h"
#include "engine/text/TextLabel.h"
#include "tests/engine/game/LoopTestSupport.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// Random draws come from this queue while it lasts, else 0.
std::deque<std::int32_t> g_draws;
// The modulo keeps a scripted value inside the range asked for: 77 drawn with n = 10 gives 7. A
// call with n below 1 returns 0 without using up a value, so it does not shift the draws that
// follow.
std::int32_t ScriptedRandom(std::int32_t n) {
    if (n < 1) return 0;
    if (g_draws.empty()) return 0;
    const std::int32_t value = g_draws.front();
    g_draws.pop_front();
    return value % n;
}

class PotTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        table_ = new PokerTable;
        table_->SetUpTable();
        table_->SetVariant(12);
        table_->GetBettingRound().StartHand(4);
    }
    // The hook goes first, since left installed it would script later tests too. The table is
    // deleted while the base fixture still stands.
    void TearDown() override {
        SetRandomHookForTesting(nullptr);
        g_draws.clear();
        delete table_;
        TableFixture::TearDown();
    }
    // Needs at least one chip; with a count of 0 the index would be -1.
    View* LastChip() { return table_->GetChip(table_->GetChipCount() - 1); }
    PokerTable* table_ = nullptr;
};

TEST_F(PotTest, ThePotLabelShowsUnitsTimesTheBetUnitAndIsLogged) {
    const struct {
        std::int32_t units, unit;
        const char* text;
    } cases[] = {{24, 1, "Pot $24"}, {300, 5, "Pot $1,500"}, {40000, 50, "Pot $2,000,000"}, {0, 1, "Pot $0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        table_->SetBetUnit(c.unit);
        // The pot is counted in units and the label multiplies by the bet unit: 300 units at 5
        // read as $1,500.
        table_->GetBettingRound().MatchPot(c.units);
        // Marking the log here means the line found below was written by this update and not by an
        // earlier case.
        const std::size_t mark = looptest::LogMark();
        table_->UpdatePot(0);
        EXPECT_STREQ(table_->GetPotLabel()->GetText(), c.text);
        EXPECT_TRUE(table_->GetPotLabel()->IsVisible());
        EXPECT_NE(looptest::LogSince(mark).find(std::string("\tpot\t") + c.text + "\n"), std::string::npos);
        EXPECT_EQ(table_->GetChipCount(), 0);  // nothing added, no chip
        // Empties the pot for the next case; matched amounts add up within a hand, so 24 units
        // would otherwise carry over into the 300.
        table_->GetBettingRound().StartHand(4);
        table_->SetBetUnit(1);
    }
}

TEST_F(PotTest, StandardChipsByAmountBandLieLooseInThePotArea) {
    const struct {
        std::int32_t amount, picture;
    } bands[] = {{1, 3415},    {4, 3415},    {5, 3425},    {24, 3425},   {25, 3435},   {99, 3435},  {100, 3445},
                 {499, 3445},  {500, 3455},  {999, 3455},  {1000, 3465}, {4999, 3465}, {5000, 3485},
                 {24999, 3485}, {25000, 3495}, {900000, 3495}};
    // The amounts sit on both edges of each band, 4 and 5 for instance. Chips pile up over the
    // loop, and sixteen of them stay below the limit of 50.
    for (const auto& band : bands) {
        SCOPED_TRACE(band.amount);
        table_->UpdatePot(band.amount);
        View* chip = LastChip();
        EXPECT_EQ(chip->GetView(), band.picture);
        EXPECT_EQ(chip->GetPriority(), 2);
        EXPECT_TRUE(chip->IsVisible());
        EXPECT_GE(chip->GetLeft(), 275);
        // With a width of 16 the left edge may be 343 at most, as 343 + 16 = 359.
        EXPECT_LE(chip->GetLeft() + 16, 358 + 1);
        EXPECT_GE(chip->GetTop(), 193);
        EXPECT_LE(chip->GetTop() + 10, 276 + 1);
    }
    // Each coordinate is the mean of two throws; the community family's pot lies further right.
    table_->SetVariant(7);
    SetRandomHookForTesting(ScriptedRandom);
    // The two horizontal throws come before the two vertical ones: (10 + 30) / 2 = 20 and (4 + 8)
    // / 2 = 6.
    g_draws = {10, 30, 4, 8};
    table_->ShowPotChips(10);
    EXPECT_EQ(LastChip()->GetLeft(), 315 + 20);
    EXPECT_EQ(LastChip()->GetTop(), 193 + 6);
}

TEST_F(PotTest, KitchenChipsNeverRepeatTheLastPickOfTheirBandAndKeepApart) {
    table_->SetAlternateLook();
    SetRandomHookForTesting(ScriptedRandom);
    // Band below 5: pick 1, then 1 again (thrown again) and 2; positions 100,100 then
    // 110,110 (too close, thrown again) and 200,150.
    g_draws = {1, 100, 100, 1, 2, 110, 110, 200, 150};
    // Uses the first three draws: pick 1 gives 3511 + 1 = 3512, then the position 100, 100.
    table_->ShowPotChips(3);
    EXPECT_EQ(LastChip()->GetView(), 3512);
    EXPECT_EQ(LastChip()->GetLeft(), 208 + 100);
    table_->ShowPotChips(3);
    EXPECT_EQ(LastChip()->GetView(), 3513);
    EXPECT_EQ(LastChip()->GetLeft(), 208 + 200);
    EXPECT_EQ(LastChip()->GetTop(), 140 + 150);
    // Crowded eight times over: the eighth throw stands.
    g_draws = {0};
    for (int k = 0; k < 8; ++k) {
        g_draws.push_back(200);
        g_draws.push_back(150);
    }
    // A value that must be left over: a ninth throw would have eaten it.
    g_draws.push_back(77);
    table_->ShowPotChips(3);
    EXPECT_EQ(LastChip()->GetView(), 3511);
    EXPECT_EQ(LastChip()->GetLeft(), 208 + 200);
    EXPECT_TRUE(g_draws.size() == 1 && g_draws.front() == 77);

    const struct {
        std::int32_t amount, draw, picture;
    } bands[] = {{24, 5, 3526}, {99, 0, 3531}, {499, 3, 3544}, {999, 6, 3557}, {4999, 15, 3576}, {25000, 2, 3593}};
    // The picture is the band's first one plus the draw, so 24 with draw 5 gives 3521 + 5 = 3526.
    // Positions are not checked here, so a repeated throw that runs the queue dry does no harm.
    for (const auto& band : bands) {
        SCOPED_TRACE(band.amount);
        g_draws = {band.draw, 0, 0};
        table_->ShowPotChips(band.amount);
        EXPECT_EQ(LastChip()->GetView(), band.picture);
        EXPECT_EQ(LastChip()->GetPriority(), 2);
    }
}

TEST_F(PotTest, KitchenStacksDifferFromTheLastFourAndStandOnTheirSpots) {
    table_->SetAlternateLook();
    SetRandomHookForTesting(ScriptedRandom);
    // 3581..3584, then 3581 and 3584 again are refused before 3585; then 3581 is free again.
    g_draws = {0, 1, 2, 3, 0, 3, 4, 0};
    const std::int32_t expected[] = {3581, 3582, 3583, 3584, 3585, 3581};
    for (std::int32_t picture : expected) {
        table_->ShowPotChips(5000);
        EXPECT_EQ(LastChip()->GetView(), picture);
        EXPECT_EQ(LastChip()->GetPriority(), 3);
    }
    // Eight draws made six stacks: two went to refused pictures and none to positions, since
    // stacks stand on fixed spots.
    EXPECT_TRUE(g_draws.empty());
    EXPECT_EQ(table_->GetChip(0)->GetLeft(), 207);
    EXPECT_EQ(table_->GetChip(0)->GetTop(), 197);
    EXPECT_EQ(table_->GetChip(3)->GetLeft(), 423);
    EXPECT_EQ(table_->GetChip(3)->GetTop(), 117);
    table_->SetVariant(7);
    // Draw 6 is not among the last four picks (2, 3, 4, 0), so it is accepted at once as 3581 + 6.
    g_draws = {6};
    table_->ShowPotChips(24999);
    EXPECT_EQ(LastChip()->GetView(), 3587);
    EXPECT_EQ(LastChip()->GetLeft(), 292);
    EXPECT_EQ(LastChip()->GetTop(), 251);
}

TEST_F(PotTest, NoFiftyFirstChipButThePotGoesOnCountingAndAClearReusesThePictures) {
    for (int k = 0; k < 60; ++k) {
        table_->GetBettingRound().MatchPot(10);
        table_->UpdatePot(10);
    }
    EXPECT_EQ(table_->GetChipCount(), 50);
    // Ten chips were refused, yet all 60 additions of 10 are in the label.
    EXPECT_STREQ(table_->GetPotLabel()->GetText(), "Pot $600");
    table_->ShowPotChips(10);
    EXPECT_EQ(table_->GetChipCount(), 50);
    View* first = table_->GetChip(0);
    table_->ClearPotChips();
    EXPECT_EQ(table_->GetChipCount(), 0);
    EXPECT_FALSE(table_->GetPotLabel()->IsVisible());
    // The views outlive the clearing, so they can still be read by index although the count is 0.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(table_->GetChip(i)->IsVisible());
    table_->ShowPotChips(600);
    // The same pointer shows that the hidden view was taken again; 600 falls in the band from 500
    // to 999.
    EXPECT_EQ(table_->GetChip(0), first);
    EXPECT_EQ(first->GetView(), 3455);
    EXPECT_TRUE(first->IsVisible());
}

TEST_F(PotTest, TheChipSoundPlaysOnlyAtTheFeltTable) {
    SoundEffect* sound = manager_->GetSoundEffect();
    // Leaves a known id behind, so silence at the kitchen table shows as an unchanged 1.
    sound->Play(1);
    table_->SetAlternateLook();
    table_->PlayChipSound();
    EXPECT_EQ(sound->SoundId(), 1);
    table_->SetStandardLook();
    table_->PlayChipSound();
    EXPECT_EQ(sound->SoundId(), 900);
}

}  // namespace
