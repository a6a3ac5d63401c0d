// The seated character: its record and view sets, its place, plate and pan, the lines it
// chooses and when it speaks, friends and rivals, the idle script, saved seats, and every caller
// cued at most once and never after it is gone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <memory>
#include <random>

#include "SeatedTestSupport.h"
#include "client/characters/SeatedServices.h"
#include "client/objects/ClientTextLabel.h"
#include "client/widgets/ShadowPictures.h"
#include "engine/app/EngineGlobals.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SpeechQueue.h"
#include "client/wexo/WexoServices.h"

namespace client {
namespace {

using namespace seatedtest;

class Seated : public SeatedFixture {
protected:
    std::unique_ptr<SeatedCharacter> Make(std::int32_t kind, std::uint32_t flags = 0, std::int32_t x = 200,
                                          std::int32_t y = 100, const char* name = nullptr) {
        return std::make_unique<SeatedCharacter>(x, y, 0, kind, flags, true, name);
    }
    // Refreshed and past the first idle step.
    std::unique_ptr<SeatedCharacter> Shown(std::int32_t kind, std::uint32_t flags = 0) {
        auto c = Make(kind, flags);
        c->Refresh();
        Pass();
        return c;
    }
    // Tells speech by the type of the mouth's animator; none at all counts as silent. The idle
    // phrase uses a SpeechQueue too, so a test for a spoken line has to look at IsTalking as well.
    static bool MouthSpeaks(SeatedCharacter& c) { return dynamic_cast<SpeechQueue*>(c.GetMouthView()->GetCelAnimator()); }
    // -99 marks a character without an idle script, because -1 is a state the tests really meet.
    static std::int32_t State(SeatedCharacter& c) { return c.GetIdleScript() ? c.GetIdleScript()->GetState() : -99; }
    // Runs passes until the character has finished its line (at most seconds).
    void RunUntilQuiet(SeatedCharacter& c, int seconds = 5) {
        // Sixty passes make a second, so the default allows 300. Running out of passes is not
        // reported; the caller has to check if it matters.
        for (int i = 0; i < seconds * 60 && c.IsTalking(); ++i) Pass();
    }
};

TEST_F(Seated, RecordsShortOfTheirFieldsCountAsMissingAndNamesAreCutToTheBytesPresent) {
    auto full = Make(0);
    EXPECT_STREQ(full->GetName(), "Mara");
    EXPECT_EQ(full->GetSpeechBase(), kBase0);
    // Kind 2's record stops at byte 100: nothing of it is taken.
    auto shortRecord = Make(1);
    EXPECT_TRUE(shortRecord->LoadCharacter(3));
    EXPECT_STREQ(shortRecord->GetName(), "Rick");
    // A failed load also clears what the load before it had set: after character 3, the body view
    // and speech base read 0 instead of keeping old values.
    EXPECT_FALSE(shortRecord->LoadCharacter(2));
    EXPECT_EQ(shortRecord->GetBodyViewId(), 0);
    EXPECT_EQ(shortRecord->GetSpeechBase(), 0);
    EXPECT_FALSE(shortRecord->LoadCharacter(11));  // no record at all
}

TEST_F(Seated, TheLayoutFlagsChooseTheViewSetTheFaceAndTheIdleMouth) {
    struct Case {
        std::uint32_t flags;
        std::int32_t body, mouth, mouthX, mouthY, face, faceX, faceY, idleMouth;
    };
    const Case cases[] = {
        {0, 500, 502, 10, 20, 530, 3, 4, 503},
        {kLayoutViewSet4, 510, 512, 11, 21, 531, 5, 6, 513},
        {kLayoutViewSet1, 520, 522, 12, 22, 532, 7, 8, 523},
    };
    // The offsets of a view set are added to the character's place. With flags 0 at (200, 100) the
    // mouth lies at (210, 120) and the face at (203, 104).
    for (const Case& k : cases) {
        SCOPED_TRACE(k.flags);
        auto c = Make(0, k.flags, 200, 100);
        EXPECT_EQ(c->GetBodyViewId(), k.body);
        EXPECT_EQ(c->GetMouthViewId(), k.mouth);
        EXPECT_EQ(c->GetMouthView()->GetLeft(), 200 + k.mouthX);
        EXPECT_EQ(c->GetMouthView()->GetTop(), 100 + k.mouthY);
        EXPECT_EQ(c->GetFaceView()->GetLeft(), 200 + k.faceX);
        EXPECT_EQ(c->GetFaceView()->GetTop(), 100 + k.faceY);
        EXPECT_EQ(c->CurrentSet().faceView, k.face);
        EXPECT_EQ(c->CurrentSet().idleMouthView, k.idleMouth);
        c->Refresh();
        EXPECT_EQ(c->GetBodyView()->GetView(), k.body);
        EXPECT_EQ(c->GetFaceView()->GetView(), k.face);
    }
}

TEST_F(Seated, TheFigureWithMouth1041TakesItsOwnViewsOnlyInCardGameNine) {
    // Game 10 is the control: there the record's own body 540 and mouth 1041 are used. In game 9
    // the override replaces the views, the mouth's offset, the idle group and the four fidgets
    // together.
    for (std::int32_t game : {9, 10}) {
        SCOPED_TRACE(game);
        EnterRoomNumber(game);
        auto c = Make(1);
        const bool overridden = game == 9;
        EXPECT_EQ(c->GetBodyViewId(), overridden ? 1440 : 540);
        EXPECT_EQ(c->GetMouthViewId(), overridden ? 1441 : 1041);
        EXPECT_EQ(c->GetMouthView()->GetLeft(), 200 + (overridden ? 40 : 1));
        EXPECT_EQ(c->GetMouthView()->GetTop(), 100 + (overridden ? 23 : 1));
        EXPECT_EQ(c->GetRecord().fidgetCount, overridden ? 4 : 0);
        if (overridden) {
            EXPECT_EQ(c->GetRecord().idleGroup, 0);
            const std::int32_t expected[4] = {1435, 1436, 1437, 1442};
            for (int i = 0; i < 4; ++i) EXPECT_EQ(c->CurrentSet().fidgetViews[i], expected[i]);
        }
    }
}

TEST_F(Seated, MoveToPansByTheLeftEdgeAndCarriesThePlate) {
    auto c = Make(0);
    // The four places lie on both sides of the two limits: 149 is the last of the left range, 150
    // to 400 share the middle value 32768, and 401 starts the right range. Plate and name have to
    // follow each move, the plate one pixel in and 84 down, the name ten further in.
    for (auto [x, pan] : {std::pair{149, 10922}, {150, 32768}, {400, 32768}, {401, 54612}}) {
        c->MoveTo(x, 120);
        EXPECT_EQ(c->GetSoundEffect()->PanValue(), pan) << x;
        EXPECT_EQ(c->GetBodyView()->GetLeft(), x);
        EXPECT_EQ(c->GetMouthView()->GetLeft(), x + 10);
        EXPECT_EQ(c->GetPortraitView()->GetLeft(), x + 1);
        EXPECT_EQ(c->GetPortraitView()->GetTop(), 120 + 84);
        EXPECT_EQ(c->GetNameLabel()->GetLeft(), x + 11);
        EXPECT_EQ(c->GetNameLabel()->GetWidth(), c->GetPortraitView()->GetWidth() - 16);
    }
}

TEST_F(Seated, AnchorsFollowThePlateWhenThereIsOne) {
    struct Case {
        std::uint32_t flags;
        bool plate;
        std::int32_t anchorX, anchorY;
    };
    // The test plates are 100 pixels wide.
    const Case cases[] = {
        {0, true, 201 + 50, 184},
        {kLayoutViewSet4, true, 201, 184},
        {kLayoutViewSet1, false, 200, 100},
        {kLayoutNoPlate, false, 200, 100},
        {kLayoutViewSet1 | kLayoutNoPlate, false, 200, 100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.flags);
        auto c = Make(0, k.flags, 200, 100);
        EXPECT_EQ(c->GetPortraitView() != nullptr, k.plate);
        EXPECT_EQ(c->GetAnchorX(), k.anchorX);
        EXPECT_EQ(c->GetAnchorY(), k.anchorY);
    }
}

TEST_F(Seated, ThePlatePictureGoesByRoomGameAndLight) {
    struct Case {
        std::int32_t room;
        std::int32_t unlit, lit;
    };
    // Rooms 10 and 3 share one pair of pictures, while 5 and 9010 have their own. The unlit
    // picture is chosen at construction, so the room has to be entered before Make.
    for (const Case& k : {Case{10, 27657, 25211}, Case{3, 27657, 25211}, Case{5, 1038, 2385}, Case{9010, 1428, 25203}}) {
        SCOPED_TRACE(k.room);
        EnterRoomNumber(k.room);
        auto c = Make(0);
        EXPECT_EQ(c->GetPortraitView()->GetView(), k.unlit);
        c->SetNamePlatePicture(true);
        EXPECT_EQ(c->GetPortraitView()->GetView(), k.lit);
    }
}

TEST_F(Seated, NamesKindsAndTheRoomLists) {
    // A human made without a name is the signed-in user and takes name and shadow from the user's
    // record. A given name changes GetName alone; GetRecordName still reads the record.
    auto human = Make(BOARD_HUMAN);
    EXPECT_STREQ(human->GetName(), "Alice");
    EXPECT_STREQ(human->GetRecordName(), "Alice");
    EXPECT_EQ(human->GetShadow(), 3);
    EXPECT_TRUE(human->IsSignedInUser());
    auto remote = Make(BOARD_HUMAN, 0, 0, 0, "Bartholomew Longname");
    EXPECT_STREQ(remote->GetName(), "Bartholomew Lon");  // cut to 15
    EXPECT_STREQ(remote->GetRecordName(), "Alice");
    auto empty = Make(kEmptySeat);
    EXPECT_STREQ(empty->GetName(), "");
    EXPECT_EQ(empty->GetShadow(), kNoShadow);
    // Six bytes hold exactly the five letters of Alice and the terminator.
    char out[6];
    human->GetName(out, sizeof out);
    EXPECT_STREQ(out, "Alice");
    // Two humans; the empty seat is in no list.
    EXPECT_EQ(RoomCharacterCount(true), 2);
    EXPECT_EQ(RoomCharacterCount(), 0);
    auto mara = Make(0);
    EXPECT_EQ(FindSeatedCharacter(0), mara.get());
    // Lookup goes by the present kind: an emptied seat can no longer be found although the object
    // lives on, and setting the kind back makes it findable again. Destruction takes it out for
    // good.
    mara->SetKind(kEmptySeat);
    EXPECT_EQ(FindSeatedCharacter(0), nullptr);
    EXPECT_STREQ(mara->GetName(), "");
    mara->SetKind(0);
    EXPECT_EQ(FindSeatedCharacter(0), mara.get());
    mara.reset();
    EXPECT_EQ(FindSeatedCharacter(0), nullptr);
    EXPECT_EQ(RoomCharacterCount(true), 2);
}

TEST_F(Seated, AFreeCharacterIsOneNotYetSeated) {
    auto mara = Make(0);
    // The kind kFreeCharacter makes the constructor draw. Both zeros name Mara, who is seated, so
    // the third draw decides.
    random_.Script({0, 0, 5});
    auto other = Make(kFreeCharacter);
    EXPECT_EQ(other->GetKind(), 5);
    // Every one seated: the draws stop after 10000.
    std::vector<std::unique_ptr<SeatedCharacter>> all;
    for (int k = 1; k < kComputerCharacters; ++k)
        if (k != 5) all.push_back(Make(k));
    random_.Script({});
    // With no draws scripted the values count up, so the 10000th is 9999 % 12 = 3. It is returned
    // although 3 is seated: the limit ends the search, and a caller with a full cast gets a
    // duplicate.
    EXPECT_EQ(SeatedCharacter::PickFreeCharacter(), 9999 % 12);  // the last of the counted draws
    EXPECT_EQ(random_.Asked().size(), 10000u);
}

TEST_F(Seated, RefreshShowsTheHumansShadowAndHidesAnEmptySeat) {
    auto human = Make(BOARD_HUMAN);
    human->Refresh();
    EXPECT_TRUE(human->GetBodyView()->IsVisible());
    // The shadow number comes from the user's record, and the layout chooses the second index: 2
    // here, 0 for view set 4. A human has no mouth or face picture, hence the zeros below.
    EXPECT_EQ(human->GetBodyView()->GetView(), ShadowPictures::Get(3, 2));
    auto leftHuman = Make(BOARD_HUMAN, kLayoutViewSet4);
    leftHuman->Refresh();
    EXPECT_EQ(leftHuman->GetBodyView()->GetView(), ShadowPictures::Get(3, 0));
    EXPECT_EQ(human->GetMouthView()->GetView(), 0);
    EXPECT_EQ(human->GetFaceView()->GetView(), 0);
    EXPECT_TRUE(human->GetPortraitView()->IsVisible());
    EXPECT_STREQ(human->GetNameLabel()->GetText(), "Alice");
    EXPECT_NE(human->GetIdleScript(), nullptr);
    auto seat = Make(0);
    seat->Refresh();
    seat->SetKind(kEmptySeat);
    seat->Refresh();
    EXPECT_FALSE(seat->GetBodyView()->IsVisible());
    EXPECT_FALSE(seat->GetFaceView()->IsVisible());
    EXPECT_FALSE(seat->GetPortraitView()->IsVisible());
    seat->SetKind(0);
    seat->Refresh();
    // With false the figure goes and its plate stays; with true the plate and the name go as well.
    seat->Hide(false);
    EXPECT_FALSE(seat->GetBodyView()->IsVisible());
    EXPECT_FALSE(seat->GetMouthView()->IsVisible());
    EXPECT_FALSE(seat->GetFaceView()->IsVisible());
    EXPECT_TRUE(seat->GetPortraitView()->IsVisible());
    seat->Hide(true);
    EXPECT_FALSE(seat->GetPortraitView()->IsVisible());
    EXPECT_FALSE(seat->GetNameLabel()->IsVisible());
}

// Whether and what to say.

TEST_F(Seated, TheSpeakingChanceGrowsWithTalkativenessAndImportance) {
    auto c = Shown(0);
    // Two rows worked out: at talkativeness 0 and importance 0.75 the chance is halfway from 0 to
    // 1, so 256 x 0.5 = 128 and a draw of 127 speaks while 128 does not. At 8 and 0.25 it is half
    // of 8 / 16, which puts the limit at 64.
    struct Case {
        std::int32_t t;
        double w;
        std::int32_t draw;  // Random(256): speaks below 256 x chance
        bool speaks;
    };
    // Importance 1.0 always speaks, 0.5 with t / 16, 0.25 with half of that; above 0.5 the chance
    // climbs from t / 16 to 1. A chance of 0 never speaks.
    const Case cases[] = {
        {0, 1.0, 255, true},   {0, 0.5, 0, false},    {0, 0.25, 0, false},   {0, 0.75, 127, true},
        {0, 0.75, 128, false}, {16, 0.5, 255, true},  {16, 0.75, 255, true}, {16, 0.25, 127, true},
        {16, 0.25, 128, false}, {8, 0.5, 127, true},  {8, 0.5, 128, false},  {8, 0.25, 63, true},
        {8, 0.25, 64, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.t << " " << k.w << " " << k.draw);
        SetTalkativeness(k.t);
        Caller caller;
        random_.Script({k.draw, 0, 0});
        c->DoLipSyncComplete(228, -1, 0.0, k.w, &caller, 7);
        // An accepted request either talks already or has its script parked one state before the
        // first talking state, to be entered on the next pass; both count as speaking.
        EXPECT_EQ(c->IsTalking() || State(*c) == SeatedCharacter::kTalkFirstState - 1, k.speaks);
        // A refusal still cues the caller, at once and with the pause it asked for, so a script
        // waiting for the line is not left hanging.
        if (!k.speaks) {
            EXPECT_EQ(caller.cues, 1);
            EXPECT_EQ(caller.lastDelay, 7);
        }
        RunUntilQuiet(*c);
        // The extra passes let the line and its pause of 7 run out before the next row makes its
        // request.
        Passes(10);
    }
}

TEST_F(Seated, OnlyFiveLinesAreEligibleUnlessTheTalkativenessDrawAllowsMore) {
    auto c = Shown(0);
    const std::int32_t group = kBase0 + SituationGroupOffset(230);
    struct Case {
        std::int32_t t;
        std::int32_t talkDraw;  // Random(16), drawn only below 16
        std::int32_t eligible;
    };
    // At talkativeness 7 a draw of 7 is not below it and limits the choice to five lines, while 6
    // opens all eight. At 16 the draw is skipped, so the script holds one value fewer.
    for (const Case& k : {Case{7, 7, 5}, Case{7, 6, 8}, Case{16, -1, 8}}) {
        SCOPED_TRACE(k.t);
        SetTalkativeness(k.t);
        if (k.talkDraw >= 0)
            random_.Script({0, k.talkDraw, 0});
        else
            random_.Script({0, 0});
        c->DoLipSyncComplete(230, -1, 0.0, 1.0, nullptr);
        const std::vector<std::int32_t>& asked = random_.Asked();
        ASSERT_FALSE(asked.empty());
        // The last range asked for is that of the line draw, so it equals the number of eligible
        // lines.
        EXPECT_EQ(asked.back(), k.eligible);
        EXPECT_EQ(c->GetIdleScript()->GetGroup(), group);
        RunUntilQuiet(*c);
    }
}

TEST_F(Seated, TheSituationChoiceFallsBackToTheOtherOneWithLines) {
    auto c = Shown(0);
    SetTalkativeness(16);
    struct Case {
        std::int32_t s, g;
        double cg;
        std::int32_t choiceDraw;  // Random(256) when both are given
        std::int32_t spoken;      // situation whose group is spoken; -1 none
    };
    // The choice draw is compared as a fraction of 256: 127 gives about 0.496, which is within 0.5
    // and takes the second situation, while 129 gives about 0.504 and takes the first. The two
    // rows with 233 draw towards the situation without lines, so they pass only if the other one
    // is tried afterwards.
    const Case cases[] = {
        {228, -1, 0.0, -1, 228},   // g = -1: s
        {-1, 207, 0.0, -1, 207},   // s = -1: g
        {228, 207, 0.5, 127, 207}, // 127 / 256 <= 0.5: g
        {228, 207, 0.5, 129, 228}, // else s
        {233, 207, 0.0, 255, 207}, // s has no lines: g
        {207, 233, 1.0, 0, 207},   // g has no lines: s
        {233, -1, 0.0, -1, -1},    // neither
        {-1, -1, 0.0, -1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.s << " " << k.g);
        Caller caller;
        if (k.choiceDraw >= 0)
            random_.Script({0, k.choiceDraw});
        else
            random_.Script({0});
        c->DoLipSyncComplete(k.s, k.g, k.cg, 1.0, &caller, 12);
        // When neither situation has lines the request ends like a refusal: the caller is cued
        // immediately and its pause of 12 is handed on.
        if (k.spoken < 0) {
            EXPECT_FALSE(c->IsTalking());
            EXPECT_EQ(caller.cues, 1);
            EXPECT_EQ(caller.lastDelay, 12);
        } else {
            EXPECT_EQ(caller.cues, 0);
            EXPECT_EQ(c->GetIdleScript()->GetGroup(), kBase0 + SituationGroupOffset(k.spoken));
        }
        RunUntilQuiet(*c);
        Passes(20);
    }
}

TEST_F(Seated, ARequestWhileTheBodyHasNoScriptIsDroppedWithoutACue) {
    auto c = Make(0);  // never refreshed
    SetTalkativeness(16);
    Caller caller;
    // This differs from a refused line: nothing is started and the caller hears nothing. Whoever
    // waits for a cue must therefore refresh the character before asking it to speak.
    c->DoLipSyncComplete(228, -1, 0.0, 1.0, &caller, 5);
    Passes(30);
    EXPECT_EQ(caller.cues, 0);
    EXPECT_FALSE(c->IsTalking());
}

TEST_F(Seated, TheRoomCommentAndTheNeighbourAnswer) {
    auto mara = Shown(0);
    SetTalkativeness(16);
    // Random(256) speak, Random(4) = 0 replaces, Random(2) = 1 asks for the room comment.
    struct Case {
        std::int32_t room;
        bool friendSeated, rivalSeated;
        std::vector<std::int32_t> draws;
        const char* speaker;       // who speaks
        std::int32_t situation;    // its situation
    };
    // Draws after the third pick a place among friends and rivals, where 0 is Hugo's and 2 is
    // Vera's. In the fourth row 0 is passed over because Hugo is not seated, and 2 finds Vera; in
    // the fifth, 1 and 3 are empty. Asking for the room comment in a room that is not Mara's falls
    // through to the neighbours, and with none seated to her own line.
    const Case cases[] = {
        {9010, false, false, {0, 0, 1}, "Mara", 4},             // Mara's room: the room comment
        {9012, false, false, {0, 0, 1}, "Mara", 0},             // another room: her own line
        {9012, true, false, {0, 0, 1, 0}, "Hugo", 2},           // the friend answers
        {9012, false, true, {0, 0, 0, 0, 2}, "Vera", 3},        // the rival, plus 1
        {9012, true, true, {0, 0, 0, 1, 3, 2}, "Vera", 3},      // empty places are drawn again
        {9012, true, true, {0, 1}, "Mara", 0},                  // three in four: her own line
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.speaker);
        EnterRoomNumber(k.room);
        // Declared inside the loop, so the neighbours of one row leave their seats before the next
        // row starts.
        std::unique_ptr<SeatedCharacter> hugo, vera;
        if (k.friendSeated) hugo = Shown(8);
        if (k.rivalSeated) vera = Shown(5);
        random_.Script(k.draws);
        Caller caller;
        mara->DoLipSyncComplete(0, -1, 0.0, 1.0, &caller);
        SeatedCharacter* speaker = std::strcmp(k.speaker, "Mara") == 0 ? mara.get() : std::strcmp(k.speaker, "Hugo") == 0 ? hugo.get() : vera.get();
        ASSERT_NE(speaker, nullptr);
        ASSERT_NE(speaker->GetIdleScript(), nullptr);
        EXPECT_EQ(speaker->GetIdleScript()->GetGroup(), speaker->GetSpeechBase() + SituationGroupOffset(k.situation));
        // The caller was given to Mara, yet it has to be cued when whoever took over the line has
        // finished. The five further passes would reveal a second cue from the other character.
        for (int i = 0; i < 300 && caller.cues == 0; ++i) Pass();
        EXPECT_EQ(caller.cues, 1);
        Passes(5);
        EXPECT_EQ(caller.cues, 1);
    }
}

TEST_F(Seated, AGroupWithEveryLineUsedIsResetOnceAndPicksAtOnce) {
    auto c = Shown(0);
    const std::int32_t group = kBase0 + SituationGroupOffset(228);
    random_.Script({0, 1, 2});
    // Each pick marks its line as used, so the draws 0, 1 and 2 use up the group of three.
    for (int i = 0; i < 3; ++i) c->PickSyncLine(group, 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(c->IsLineUsed(group, i));
    // All used: reset, and the first draw stands even though it names a line just used.
    random_.Script({1});
    EXPECT_EQ(c->PickSyncLine(group, 3), 1);
    EXPECT_EQ(random_.Asked().size(), 1u);
    EXPECT_TRUE(c->IsLineUsed(group, 1));
    EXPECT_FALSE(c->IsLineUsed(group, 0));
    // A used line is drawn again.
    random_.Script({1, 1, 2});
    EXPECT_EQ(c->PickSyncLine(group, 3), 2);
    EXPECT_EQ(c->GetIdleScript()->GetLine(), 2);
}

// The idle script.

TEST_F(Seated, HabitsFollowTalkativenessTheSettingsAndMemory) {
    struct Case {
        std::int32_t t;
        bool noHabits, megaHabits, lowMemory;
        std::int32_t habitDraw;  // Random(30 - t)
        bool habit;
    };
    // At talkativeness 0 even a draw of 0 gives no habit, and at 7 a draw of 0 does while 1 does
    // not. MegaHabits gives one for the draws 5 and 9 too, but both NoHabits and low memory
    // override it.
    const Case cases[] = {
        {0, false, false, false, 0, false},  {0, false, true, false, 5, true},  {7, false, false, false, 0, true},
        {7, false, false, false, 1, false},  {7, false, true, false, 9, true},  {7, true, true, false, 0, false},
        {7, false, true, true, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.t << k.noHabits << k.megaHabits << k.lowMemory);
        SetTalkativeness(k.t);
        app_.Memory().PutString("NoHabits", k.noHabits ? "1" : "0");
        app_.Memory().PutString("MegaHabits", k.megaHabits ? "1" : "0");
        // The two settings have to be stored before the new manager is made, since it reads them
        // itself. The new manager starts without a room, so one is installed and numbered again.
        delete client_;  // the settings are read by a new manager
        client_ = new looptest::DrivenManager<ClientGameManager>;
        Stamp();
        room_ = new CardGameRoom;
        client_->Install(room_);
        client_->SetCurrentRoomNumber(10);
        SetTalkativeness(k.t);
        g_lowMemory = k.lowMemory;
        auto c = Make(0);
        // State 0: the idle phrase's pick, then the habit draw.
        random_.Script({0, k.habitDraw});
        c->Refresh();
        Pass();
        EXPECT_EQ(c->GetMouthView()->GetView(), 503);  // the idle mouth
        EXPECT_TRUE(MouthSpeaks(*c));
        // The second range asked for is that of the habit draw, 30 at talkativeness 0 and 23 at 7,
        // so a talkative character fidgets more often.
        EXPECT_EQ(random_.Asked().at(1), 30 - k.t);
        // The idle phrase ends; then state 10 waits for its fidget, state 1 for its time.
        for (int i = 0; i < 60 && (State(*c) == 0 || State(*c) == 9); ++i) Pass();
        EXPECT_EQ(State(*c), k.habit ? 10 : -1);
        // The fidget plays on the body through a SpeechQueue of its own, with the mouth hidden
        // meanwhile.
        if (k.habit) {
            EXPECT_EQ(c->GetBodyView()->GetView(), 600);
            EXPECT_FALSE(c->GetMouthView()->IsVisible());
            EXPECT_NE(dynamic_cast<SpeechQueue*>(c->GetBodyView()->GetCelAnimator()), nullptr);
        }
        g_lowMemory = false;
    }
}

TEST_F(Seated, ALineRunsStatesThirtyToThirtyThreeAndCuesAfterThePauseLeft) {
    for (bool speech : {true, false}) {
        for (std::int32_t pause : {0, 6, 600}) {
            SCOPED_TRACE(testing::Message() << speech << " " << pause);
            SetSpeechOn(speech);
            SetTalkativeness(16);
            auto c = Shown(0);
            Caller caller;
            // Taken before the request, because the pause is measured from the request and not
            // from the end of the line.
            const std::int32_t start = Tick();
            c->DoLipSyncComplete(228, -1, 0.0, 1.0, &caller, pause);
            Pass();
            EXPECT_TRUE(c->IsTalking());
            bool spoke = false;
            std::int32_t cuedAt = -1;
            for (int i = 0; i < 900 && cuedAt < 0; ++i) {
                Pass();
                // IsTalking is needed beside the animator check: the idle phrase that returns
                // after the line also plays through a SpeechQueue and would count as speech.
                spoke = spoke || (c->IsTalking() && MouthSpeaks(*c));
                if (caller.cues > 0) cuedAt = Tick();
            }
            EXPECT_EQ(spoke, speech);
            EXPECT_EQ(caller.cues, 1);
            EXPECT_FALSE(c->IsTalking());
            // The phrase lasts 6 ticks and each step a pass: a long pause is what holds the caller.
            if (pause == 600) {
                // The line uses up part of the 600 ticks and the caller waits for the rest; the
                // three ticks of slack cover the script's steps. Pauses of 0 and 6 are over by the
                // time the line ends, so they add no wait.
                EXPECT_GE(cuedAt - start, 600);
                EXPECT_LE(cuedAt - start, 603);
            } else {
                EXPECT_LT(cuedAt - start, 20);
            }
            // A further second of passes shows that a caller already cued is not cued again, with
            // speech on or off.
            Passes(60);
            EXPECT_EQ(caller.cues, 1);
        }
    }
    SetSpeechOn(true);
}

TEST_F(Seated, CutSpeechEndsTheLineAndStopTalkingCuesTheCallerAndRestsTheScript) {
    SetTalkativeness(16);
    auto c = Shown(0);
    Caller caller;
    c->DoLipSyncComplete(228, -1, 0.0, 1.0, &caller);
    Passes(2);
    ASSERT_TRUE(MouthSpeaks(*c));
    // Cutting ends the sound and leaves the script to go through its closing states, so the cue
    // takes a few passes to arrive.
    c->CutSpeech();
    Passes(4);
    EXPECT_EQ(caller.cues, 1);
    EXPECT_FALSE(c->IsTalking());

    Caller second;
    c->DoLipSyncComplete(228, -1, 0.0, 1.0, &second);
    Passes(2);
    ASSERT_TRUE(c->IsTalking());
    random_.Script({2});
    c->StopTalking();
    // StopTalking cues the caller before it returns, with no pass in between. Code that calls it
    // must expect the caller to run inside the call.
    EXPECT_EQ(second.cues, 1);
    EXPECT_FALSE(MouthSpeaks(*c));
    // The scripted draw of 2 makes a rest of five seconds, 5 x 60 = 300 ticks. One pass more than
    // that wakes the script, which goes back to its idle mouth without a second cue.
    EXPECT_EQ(c->GetIdleScript()->GetWakeTick(), Tick() + 5 * 60);
    Passes(5 * 60 + 1);
    EXPECT_FALSE(c->IsTalking());
    EXPECT_EQ(c->GetMouthView()->GetView(), 503);  // idling again
    EXPECT_EQ(second.cues, 1);
}

TEST_F(Seated, TheGestureFigureActsOutItsLine) {
    SetTalkativeness(16);
    auto gus = Shown(7);
    // Group 10702 (a bet) line 0 carries the arms-up gesture.
    ASSERT_EQ(GestureCode(10000 + SituationGroupOffset(230), 0), 'e');
    Caller caller;
    gus->DoLipSyncComplete(230, -1, 0.0, 1.0, &caller);
    Pass();
    EXPECT_EQ(gus->GetIdleScript()->GetGesture(), 'e');
    EXPECT_EQ(gus->GetBodyView()->GetView(), 1068);  // the opening
    // View 1068 is shown both when the arms go up and when they come down. It therefore counts as
    // closing only after the talking pose, view 1043 at cel 21 with the mouth speaking, has been
    // seen.
    bool talkedWithArmsUp = false, closed = false;
    for (int i = 0; i < 300 && caller.cues == 0; ++i) {
        Pass();
        if (gus->GetBodyView()->GetView() == 1043 && gus->GetBodyView()->GetCel() == 21 && MouthSpeaks(*gus))
            talkedWithArmsUp = true;
        if (talkedWithArmsUp && gus->GetBodyView()->GetView() == 1068) closed = true;
    }
    EXPECT_TRUE(talkedWithArmsUp);
    EXPECT_TRUE(closed);
    EXPECT_EQ(caller.cues, 1);
    // By the time the caller is cued the body is back in view 1047, so whatever follows does not
    // find it in the middle of a gesture.
    EXPECT_EQ(gus->GetBodyView()->GetView(), 1047);
}

// Game blocks and saved seats.

class SeatedFiles : public Seated {
protected:
    void SetUp() override {
        Seated::SetUp();
        // The user files are opened by bare names, so the test works in a folder of its own. The
        // process number in its name keeps test programs that run in parallel apart.
        folder_ = std::filesystem::temp_directory_path() / ("velkin_seated_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        UserRecord bob;
        ClientGameManager::MakeUserRecord(bob);
        bob.SetText(UserRecord::kName, UserRecord::kNameSize, "Bob");
        // A user's record holds 256 bytes for each game, so this is the first byte of game 10.
        // Bob's 42 and the signed-in user's 7 show later which source a block came from.
        bob.SetByte(UserRecord::kGameBlocks + 256 * 10, 42);
        ASSERT_TRUE(bob.WriteWhole("user4.log"));
        Record().SetText(UserRecord::kFileName, UserRecord::kFileNameSize, "user1.log");
        Record().SetByte(UserRecord::kGameBlocks + 256 * 10, 7);
        Boxes().clear();
        // The box is replaced by a recorder that answers IDOK, because a real one would hold up
        // the test. The lambda captures nothing, so it reaches its list through the static
        // function Boxes.
        SetGameMessageBox([](HWND, const char* text, const char* caption, UINT flags) {
            Boxes().push_back(std::string(caption) + "|" + text + "|" + std::to_string(flags & MB_TASKMODAL));
            return IDOK;
        });
    }
    void TearDown() override {
        SetGameMessageBox(nullptr);
        // The old folder is restored before the temporary one is removed, so that the process is
        // not left in a deleted folder.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
        Seated::TearDown();
    }
    static std::vector<std::string>& Boxes() {
        static std::vector<std::string> boxes;
        return boxes;
    }
    std::filesystem::path folder_, previous_;
};

TEST_F(SeatedFiles, GameBlocksComeFromTheCurrentRecordOrTheUsersFile) {
    auto alice = Make(BOARD_HUMAN);
    EXPECT_EQ(alice->GetGameData()[0], 7);
    Record().SetByte(UserRecord::kGameBlocks + 256 * 10, 8);
    EXPECT_EQ(alice->GetGameData()[0], 8);  // the live record
    auto bob = Make(BOARD_HUMAN);
    SavedSeatRecord saved;
    saved.kind = kSavedSeatHuman;
    saved.shadow = 4;
    std::strcpy(saved.name, "Bob");
    // The restored name no longer matches the signed-in user, so the block is read from Bob's
    // file, found by the name stored in it.
    bob->RestoreSavedSeat(saved, true);
    EXPECT_EQ(bob->GetGameData()[0], 42);
    EXPECT_EQ(bob->GetShadow(), 4);
    EXPECT_FALSE(bob->IsSignedInUser());
    // Bob's seat holds a copy: the changed byte reaches user4.log only through StoreGameData.
    bob->GetSeatGameBlock()[1] = 99;
    bob->StoreGameData();
    UserRecord file;
    ASSERT_TRUE(file.ReadWhole("user4.log"));
    EXPECT_EQ(file.GetByte(UserRecord::kGameBlocks + 256 * 10 + 1), 99);
    alice->StoreGameData();
    ASSERT_TRUE(file.ReadWhole("user1.log"));
    EXPECT_EQ(file.GetByte(UserRecord::kGameBlocks + 256 * 10), 8);
    // Outside card games nothing is loaded or written.
    EnterRoomNumber(9010);
    // The file is deleted first, so if it exists after the call, the call must have written it.
    std::filesystem::remove("user1.log");
    alice->StoreGameData();
    EXPECT_FALSE(std::filesystem::exists("user1.log"));
}

TEST_F(SeatedFiles, TheManagerUpdatesTheNamedSeatsBlockOnlyInItsCardRoom) {
    auto carol = Make(BOARD_HUMAN, 0, 0, 0, "Carol");
    auto alice = Make(BOARD_HUMAN);
    std::uint8_t block[256] = {};
    block[0] = 55;
    struct Case {
        const char* name;
        std::int32_t game;
        bool carolTakes, recordTakes;
    };
    // The room is number 10, so an update for game 5 is ignored even though Carol is seated.
    // Carol's goes to her seat's own copy, Alice's to the current record, and an unknown name
    // changes neither.
    for (const Case& k : {Case{"Carol", 5, false, false}, Case{"Carol", 10, true, false}, Case{"Alice", 10, false, true},
                          Case{"Nobody", 10, false, false}}) {
        SCOPED_TRACE(k.name);
        // Both targets are zeroed for each row, so a 55 left by the row before cannot pass for a
        // new one.
        carol->GetSeatGameBlock()[0] = 0;
        Record().SetByte(UserRecord::kGameBlocks + 256 * 10, 0);
        client_->UpdateSeatGameBlock(k.name, k.game, block);
        EXPECT_EQ(carol->GetSeatGameBlock()[0], k.carolTakes ? 55 : 0);
        EXPECT_EQ(Record().GetByte(UserRecord::kGameBlocks + 256 * 10), k.recordTakes ? 55 : 0);
    }
    // The signed-in user's seat copy is the record's block itself.
    EXPECT_EQ(alice->GetGameData()[0], 0);
}

TEST_F(SeatedFiles, ASavedHumanNoLongerRegisteredIsReplacedAfterOneMessage) {
    auto seat = Make(kEmptySeat);
    auto mara = Make(0);
    SavedSeatRecord saved;
    saved.kind = kSavedSeatHuman;
    saved.shadow = 2;
    // The folder holds a file for Bob and the current user is Alice, so no registered user matches
    // this name.
    std::strcpy(saved.name, "Carol");
    random_.Script({0, 0, 4});
    seat->RestoreSavedSeat(saved, true);
    EXPECT_EQ(seat->GetKind(), 4);  // 0 is seated: drawn again
    EXPECT_TRUE(seat->GetBodyView()->IsVisible());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0],
              "Open Game|Carol, who was a player in this saved game, is no longer registered and will be replaced with a "
              "computer player.|" + std::to_string(MB_TASKMODAL));
}

TEST_F(SeatedFiles, SavedComputersTakeTheirNumberAndSettingAndEmptyRecordsChangeNothing) {
    auto seat = Make(0);
    SavedSeatRecord saved;
    saved.kind = kSavedSeatComputer;
    saved.character = 8;
    saved.setting = 3;
    seat->RestoreSavedSeat(saved, false);
    EXPECT_EQ(seat->GetKind(), 8);
    EXPECT_EQ(seat->GetCharacterSetting(), 3);
    // The second argument decides whether the seat is shown: with false the kind and setting are
    // taken over but the plate stays hidden.
    EXPECT_FALSE(seat->GetPortraitView()->IsVisible());
    saved.character = 200;  // not a character: a free one
    random_.Script({1});
    seat->RestoreSavedSeat(saved, true);
    EXPECT_EQ(seat->GetKind(), 1);
    saved.kind = kSavedSeatEmpty;
    seat->RestoreSavedSeat(saved, true);
    EXPECT_EQ(seat->GetKind(), 1);
    // The record's bytes, field by field.
    std::uint8_t bytes[SavedSeatRecord::kSize];
    // Filled with a value that none of the checks below expects, so the bytes they find must come
    // from Write.
    std::memset(bytes, 0xEE, sizeof bytes);
    SavedSeatRecord human;
    human.kind = kSavedSeatHuman;
    human.shadow = 6;
    std::strcpy(human.name, "Dora");
    human.Write(bytes);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[2], 6);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 4), "Dora");
    // This overwrites the whole name field including its terminator. Read has to supply one
    // itself, which leaves 15 of the 16 characters.
    std::memset(bytes + 4, 'x', 16);  // no terminator
    SavedSeatRecord back;
    back.Read(bytes);
    EXPECT_EQ(std::strlen(back.name), 15u);
}

// Every caller is cued at most once and never after its deletion, whatever happens to the
// characters in between.
TEST_F(Seated, RandomRequestsStopsHidesKindsAndDeletionsCueEachLiveCallerAtMostOnce) {
    SetTalkativeness(12);
    std::mt19937 rng(20261227);
    // The counter lies beside the caller and the pair is on the heap, so the address given to the
    // caller stays valid after the caller is deleted and while the list grows.
    struct Tracked {
        std::unique_ptr<Caller> caller;
        int deleted = 0;
    };
    std::vector<std::unique_ptr<Tracked>> callers;
    std::vector<std::unique_ptr<SeatedCharacter>> seats;
    for (int k : {0, 5, 8}) seats.push_back(Shown(k));
    // A counting Random over the real sequence keeps draws valid.
    random_.Script(std::vector<std::int32_t>());
    // Draws come from a generator separate from the one that picks the actions, so a character
    // that draws more often does not change the sequence of actions. Both seeds are constant,
    // which makes a failing run repeatable.
    SetRandomHookForTesting([](std::int32_t n) -> std::int32_t {
        static std::mt19937 draws(7);
        return n > 0 ? static_cast<std::int32_t>(draws() % static_cast<std::uint32_t>(n)) : 0;
    });
    for (int step = 0; step < 1500; ++step) {
        const int action = static_cast<int>(rng() % 10);
        SeatedCharacter* target = seats.empty() ? nullptr : seats[rng() % seats.size()].get();
        switch (action) {
            case 0:
            case 1:
            case 2:
                if (target) {
                    auto t = std::make_unique<Tracked>();
                    t->caller = std::make_unique<Caller>(&t->deleted);
                    // The mix holds 233, which has no lines, and -1 for no situation, and the
                    // importance runs from 0 to 1 in quarters, so refused requests occur among the
                    // accepted ones.
                    const std::int32_t situations[] = {228, 207, 0, 230, 233, -1};
                    target->DoLipSyncComplete(situations[rng() % 6], rng() % 2 ? 207 : -1, 0.5, (rng() % 5) / 4.0,
                                              t->caller.get(), static_cast<std::int32_t>(rng() % 30));
                    callers.push_back(std::move(t));
                }
                break;
            case 3:
                if (target) target->StopTalking();
                break;
            case 4:
                if (target) target->Hide(rng() % 2 != 0);
                break;
            case 5:
                if (target) target->Refresh();
                break;
            case 6:
                // The range goes past the twelve computer characters, so a seat can change to
                // another sort of kind while a line is running.
                if (target) target->SetKind(static_cast<std::int32_t>(rng() % 15));
                break;
            case 7:
                // One time in four a character is destroyed, possibly in the middle of a line. The
                // refill below keeps at least two seats, so later steps still have a target.
                if (!seats.empty() && rng() % 4 == 0) seats.erase(seats.begin() + static_cast<long>(rng() % seats.size()));
                if (seats.size() < 2) seats.push_back(Shown(static_cast<std::int32_t>(rng() % 12)));
                break;
            case 8:
                // A waiting caller goes away.
                if (!callers.empty()) {
                    // The entry stays in the list with an empty pointer, which the checks skip. A
                    // character that still held the deleted caller would touch freed memory at its
                    // next cue.
                    Tracked& t = *callers[rng() % callers.size()];
                    t.caller.reset();
                }
                break;
            default:
                if (target) target->CutSpeech();
                break;
        }
        Pass();
        for (const auto& t : callers) {
            if (t->caller) {
                ASSERT_LE(t->caller->cues, 1);
            }
        }
    }
    // Destroying a character can end a line that somebody waits for, so the counts are checked
    // once more after the last seat is gone.
    seats.clear();
    for (const auto& t : callers) {
        if (t->caller) {
            EXPECT_LE(t->caller->cues, 1);
        }
    }
    // The hook is global and has to be removed, or later tests in this process would draw from it.
    SetRandomHookForTesting(nullptr);
}

}  // namespace
}  // namespace client
