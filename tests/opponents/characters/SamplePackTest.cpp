// The installation's characters' pack: every character has its record and views, every speech
// group a phrase with a sound that exists, and the fidgets step within their views' cels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CharacterTestSupport.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/resource/ResourceArchive.h"
#include "engine/resource/ResourceHandle.h"
#include "engine/resource/ResourceType.h"
#include "engine/sound/SyncPhrases.h"

// Inside the characters' namespace, its names come before the poker game's interfaces.
namespace characters {
namespace {

using namespace chartest;

// Puts the installed pack behind a ResourceLibrary, with helpers that turn a missing resource into
// 0 or false, so a gap in the pack ends as a failed expectation and not as a null dereference.
// Each helper pairs its Get with a Release and takes what it needs before letting go.
class SamplePack : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        path_ = std::string(ZARN_BIN_DIR) + "/chars/pokrchar.prf";
        auto* archive = new ResourceArchive;
        // The result is only kept here; the test asserts it before reading from the pack and
        // prints the path on failure.
        opened_ = archive->Open(path_.c_str(), "rb");
        pack_ = new ResourceLibrary("no such folder\\no such pack");
        pack_->AddPack(archive);
    }
    void TearDown() override {
        delete pack_;
        CharacterFixture::TearDown();
    }
    int Cels(int id) {
        auto* picture = static_cast<Picture*>(pack_->Get(kResourcePicture, id));
        // A missing view and a view without data both give 0, so expecting at least 1 cel also
        // proves that the view is there.
        const int cels = picture && picture->Data() ? picture->CelCount() : 0;
        if (picture) pack_->Release(picture);
        return cels;
    }
    bool SoundExists(int id) {
        ResourceHandle* sound = pack_->Get(kResourceSound, id);
        const bool there = sound && sound->Size() > 0;
        if (sound) pack_->Release(sound);
        return there;
    }
    // Calls f for each phrase of the group; false when the group is missing or has none.
    template <class F>
    bool ForPhrases(int id, F f) {
        // The phrases are read straight from this resource's bytes, so its Release must stay
        // behind the loop. The callback may get and release sounds of its own meanwhile.
        ResourceHandle* sync = pack_->Get(kResourceSync, id);
        bool any = false;
        if (sync && sync->Data()) {
            const SyncPhrases phrases(static_cast<const std::uint8_t*>(sync->Data()), sync->Size());
            for (int k = 0; k < phrases.Count(); ++k) {
                f(phrases.Phrase(k));
                any = true;
            }
        }
        if (sync) pack_->Release(sync);
        return any;
    }

    std::string path_;
    bool opened_ = false;
    ResourceLibrary* pack_ = nullptr;
};

TEST_F(SamplePack, EveryCharacterHasItsRecordViewsVoiceAndFidgets) {
    ASSERT_TRUE(opened_) << path_;
    // The limit is 6291456 bytes. file_size throws when the file is absent, so the assert on
    // opened_ has to come first.
    EXPECT_LT(std::filesystem::file_size(path_), 6u * 1024 * 1024);
    const char* names[] = {"Kathryn", "Sterling", "Mrs. O'Shea", "Rick", "James", "Bart", "Anna", "Elayne", "Mel", "T-Bone"};
    // Characters 1 to 10 have a name to compare, at names[c - 1]; 11 and 12 are past the end of
    // that array and are checked for a body alone.
    for (int c = 1; c <= 12; ++c) {
        SCOPED_TRACE(c);
        ResourceHandle* resource = pack_->Get(kResourceCharacter, c);
        ASSERT_NE(resource, nullptr);
        PortraitRecord record;
        const std::uint8_t* name = nullptr;
        std::int32_t length = 0;
        ASSERT_TRUE(ReadCharacterRecord(static_cast<const std::uint8_t*>(resource->Data()), resource->Size(), &record, &name,
                                        &length));
        // Copied by length while the resource is still held, since the reader hands back a bare
        // pointer and a count.
        const std::string text(reinterpret_cast<const char*>(name), static_cast<std::size_t>(length));
        pack_->Release(resource);
        if (c <= 10) {
            EXPECT_EQ(text, names[c - 1]);
        }
        // The base id and the one after it are the same figure in its two facings; the mouth views
        // below are paired alike.
        EXPECT_GE(Cels(record.bodyBase), 1);
        EXPECT_GE(Cels(record.bodyBase + 1), 1);
        if (c > 10) {
            // The human figure: a body only.
            EXPECT_EQ(record.mouthBase, 0);
            EXPECT_EQ(record.speechBase, 0);
            EXPECT_EQ(record.fidgetCount, 0);
            continue;
        }
        // Exactly five cels, numbered 0 to 4, which is where the limit of 4 on the speech steps
        // further down comes from.
        EXPECT_EQ(Cels(record.mouthBase), 5);
        EXPECT_EQ(Cels(record.mouthBase + 1), 5);
        // Reaction n has its group at speechBase + n * speechStride. Number 11 is passed over, so
        // 60 groups are required for each speaking character.
        for (int n = 0; n <= 60; ++n) {
            if (n == 11) continue;
            const int group = record.speechBase + n * record.speechStride;
            int voiced = 0;
            EXPECT_TRUE(ForPhrases(group, [&](const SyncPhrase& p) {
                EXPECT_GE(p.SoundId(), 10000);
                EXPECT_LE(p.SoundId(), 10999);
                // One phrase with a sound is enough for a reaction group, whereas in the idle
                // group below a single phrase without one fails the test.
                if (SoundExists(p.SoundId())) ++voiced;
                for (std::uint32_t s = 0; s < p.StepCount(); ++s) EXPECT_LE(p.StepCel(s), 4);
            })) << "reaction " << n;
            EXPECT_GT(voiced, 0) << "reaction " << n;
        }
        EXPECT_TRUE(ForPhrases(record.idleGroup, [&](const SyncPhrase& p) { EXPECT_TRUE(SoundExists(p.SoundId())); }));
        EXPECT_GE(record.fidgetCount, 2);
        EXPECT_LE(record.fidgetCount, 3);
        for (int f = 0; f < record.fidgetCount; ++f) {
            // A fidget takes two ids, one view for each facing, and its phrase group shares the
            // even offset. Three fidgets thus cover fidgetBase to fidgetBase + 5.
            const int id = record.fidgetBase + 2 * f;
            // One list of steps serves both facings, so a step has to fit the shorter view: with 6
            // and 5 cels, only 0 to 4 would pass.
            const int cels = std::min(Cels(id), Cels(id + 1));
            ASSERT_GT(cels, 0);
            EXPECT_TRUE(ForPhrases(id, [&](const SyncPhrase& p) {
                EXPECT_EQ(p.SoundId(), kSyncNone);
                for (std::uint32_t s = 0; s < p.StepCount(); ++s) EXPECT_LT(p.StepCel(s), cels);
            }));
        }
    }
}

}  // namespace
}  // namespace characters

namespace characters {
namespace {

using namespace chartest;

// Draws a real character from a copy of the installed pack into the fixture's window, with a
// palette of its own set as the current one.
class InstalledFigure : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        palette_ = new SystemPalette(0);
        graphics_test::CopyColours(graphics_test::TestColours(), palette_->Colours());
        SetCurrentSystemPalette(palette_);
        window_.SetBackdrop(new Picture(640, 480, 8));
        // The installation's pack in a folder of its own, as the program finds it.
        std::filesystem::create_directories("installed/chars");
        std::filesystem::copy_file(std::string(ZARN_BIN_DIR) + "/chars/pokrchar.prf", "installed/chars/pokrchar.prf",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override {
        CharacterFixture::TearDown();
        // The current palette is cleared before the object is deleted, so the global never points
        // at freed memory.
        SetCurrentSystemPalette(nullptr);
        delete palette_;
    }
    TableCharacter* Make(std::int32_t seat, std::int32_t id) {
        const auto back = std::filesystem::current_path();
        // The pack is looked up relative to the working directory, so that is moved for the
        // constructor alone and put back at once. The caller owns the character returned.
        std::filesystem::current_path("installed");
        auto* character = new TableCharacter(seat, id);
        std::filesystem::current_path(back);
        return character;
    }
    std::uint8_t PixelAt(int x, int y) {
        // The whole window is invalidated first, so the pixel read reflects the character's
        // present cel and not an earlier drawing.
        window_.Invalidate(RECT{0, 0, 640, 480});
        window_.RedrawAll();
        return window_.BackBuffer()->PixelAt(x, y);
    }
    SystemPalette* palette_ = nullptr;
};

TEST_F(InstalledFigure, TheMouthShowsThroughTheBodyAtBothFacings) {
    // Seats 0 and 3 stand for the two facings, which use entries 0 and 1 of the mouth offsets.
    for (int seat : {0, 3}) {
        SCOPED_TRACE(seat);
        std::unique_ptr<TableCharacter> character(Make(seat, 1));
        ASSERT_TRUE(character->HasRecord());
        character->Show();
        const POINT spot = character->GetSpot(seat);
        const int side = seat == 0 ? 0 : 1;
        const int x = spot.x + character->GetRecord().mouthX[side] + 7;
        const int y = spot.y + character->GetRecord().mouthY[side] + 5;
        const std::uint8_t shut = PixelAt(x, y);
        EXPECT_NE(shut, 0);
        // Moves the mouth to its last cel. Only the mouth changes between the two readings, so a
        // different pixel means that it is visible at that point.
        character->GetMouthView()->SetCel(4);
        EXPECT_NE(PixelAt(x, y), shut);
        // The figure stands on the felt above the seat: its middle is drawn.
        EXPECT_NE(PixelAt(spot.x + 40, spot.y + 70), 0);
    }
}

}  // namespace
}  // namespace characters
