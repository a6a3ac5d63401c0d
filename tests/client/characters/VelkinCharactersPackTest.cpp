// The installation's client pack holds the seated characters: records whose fields point at
// views that exist, mouths with their five cels, fidgets within their views' cels, and lines with
// sound for every situation the speech tables give a group.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "client/characters/SpeechTables.h"
#include "engine/resource/ResourceHandle.h"
#include "engine/sound/SyncPhrases.h"
#include "tests/packmaker/SamplePackFixture.h"

namespace {

// Puts the value together from its lowest byte upwards, so the offset needs no alignment: 17 04 00
// 00 in hex gives 1047, and four FF bytes give -1. Each byte becomes unsigned before the shift,
// because shifting a high top byte as an int would overflow. Nothing is checked here: at + 4 must
// not pass the end of the data.
std::int32_t Field(const std::uint8_t* d, std::uint32_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(d[at]) | (static_cast<std::uint32_t>(d[at + 1]) << 8) |
                                     (static_cast<std::uint32_t>(d[at + 2]) << 16) |
                                     (static_cast<std::uint32_t>(d[at + 3]) << 24));
}

// View sets 0, 4, 1 in record order.
struct SetFields {
    // The member order matters, since Read fills the first five by position. That assignment also
    // puts the three face members back to 0, so ReadFace has to run after Read.
    std::int32_t body, mouth, mouthX, mouthY, idleMouth, faceView = 0, faceX = 0, faceY = 0;
};

// Fidget r has one view for each view set: fidgetBase + r for the first, then entry r of the two
// fidgetViews rows. One group, fidgetGroups[r], times all three.
struct CharacterFields {
    SetFields sets[3];
    std::int32_t speechBase, fidgetBase, fidgetCount1, idleGroup, faceRecord, fidgetCount;
    std::int32_t fidgetViews[2][10], fidgetGroups[10];
    std::string name;
};

// The helpers copy what a test needs out of a resource and release it before returning, so their
// results hold no pointer into the pack. A missing resource comes back as false, 0 or an empty
// result, which the tests then turn into a failure with the id or situation in its message.
class VelkinCharacters : public SamplePack {
protected:
    void SetUp() override {
        Open("VELKIN.PKF");
        // The client pack's own palette, for the sheet's colours.
        SetCurrentSystemPalette(nullptr);
        // The current palette was set to null first, so it does not point at a freed object
        // between the delete and the new palette.
        delete palette_;
        palette_ = new SystemPalette(9999);
        SetCurrentSystemPalette(palette_);
    }

    // Returns false for a record that is missing or too short and leaves *c as it was. Otherwise
    // it fills everything but the face members.
    bool Read(int id, CharacterFields* c) {
        ResourceHandle* r = library_->Get(kResourcePlayer, id);
        // The name's length byte is at 220, so 221 bytes is the shortest record with all the fixed
        // fields, and its name is empty.
        if (!r || !r->Data() || r->Size() < 221) {
            if (r) library_->Release(r);
            return false;
        }
        const auto* d = static_cast<const std::uint8_t*>(r->Data());
        // A set is four 32-bit fields in a row, while the idle mouths have a run of their own. The
        // second set thus has its body at 16, mouth at 20, mouth position at 24 and 28, and idle
        // mouth at 76.
        const std::uint32_t setAt[3] = {0, 16, 32};
        const std::uint32_t idleAt[3] = {72, 76, 80};
        for (int s = 0; s < 3; ++s)
            c->sets[s] = {Field(d, setAt[s]), Field(d, setAt[s] + 4), Field(d, setAt[s] + 8), Field(d, setAt[s] + 12),
                          Field(d, idleAt[s])};
        c->speechBase = Field(d, 48);
        c->fidgetBase = Field(d, 52);
        c->fidgetCount1 = Field(d, 56);
        c->idleGroup = Field(d, 68);
        c->faceRecord = Field(d, 92);
        c->fidgetCount = Field(d, 96);
        // Three tables of ten fields, 40 bytes each, fill 100 to 219 and end right before the
        // name's length. Unused entries are read too; fidgetCount tells how many count.
        for (std::uint32_t i = 0; i < 10; ++i) {
            c->fidgetViews[0][i] = Field(d, 100 + 4 * i);
            c->fidgetViews[1][i] = Field(d, 140 + 4 * i);
            c->fidgetGroups[i] = Field(d, 180 + 4 * i);
        }
        const std::uint32_t n = d[220];
        EXPECT_LE(221 + n, r->Size()) << "record " << id;
        // The check above does not stop the test, so the length is cut to the bytes that are
        // there: a length of 5 in a record of 224 bytes reads 3 characters.
        c->name.assign(reinterpret_cast<const char*>(d) + 221, std::min<std::uint32_t>(n, r->Size() - 221));
        library_->Release(r);
        return true;
    }
    // Adds the face members to a character that Read has filled. The fields start at 4 and repeat
    // every 16 bytes, so the last one lies at 44 and ends at 48, the size asked for below. A
    // shorter record changes nothing.
    bool ReadFace(int id, CharacterFields* c) {
        ResourceHandle* r = library_->Get(kResourcePlayer, id);
        const bool ok = r && r->Data() && r->Size() >= 48;
        if (ok) {
            const auto* d = static_cast<const std::uint8_t*>(r->Data());
            for (std::uint32_t s = 0; s < 3; ++s) {
                c->sets[s].faceView = Field(d, 4 + 16 * s);
                c->sets[s].faceX = Field(d, 8 + 16 * s);
                c->sets[s].faceY = Field(d, 12 + 16 * s);
            }
        }
        if (r) library_->Release(r);
        return ok;
    }
    // Gives 0 for a missing view, a resource of another type or one without data, so asking for at
    // least one cel also tests that the view exists.
    int Cels(int id) {
        auto* picture = dynamic_cast<Picture*>(library_->Get(kResourcePicture, id));
        const int cels = picture && picture->Data() ? picture->CelCount() : 0;
        if (picture) library_->Release(picture);
        return cels;
    }
    // A resource with at least one byte counts as a sound; its contents are not decoded.
    bool SoundExists(int id) {
        ResourceHandle* sound = library_->Get(kResourceSound, id);
        const bool there = sound && sound->Size() > 0;
        if (sound) library_->Release(sound);
        return there;
    }
    // The group's phrases: how many, how many have a sound, and the highest cel a step shows.
    struct Phrases {
        // In a group without steps highestCel stays -1 and passes any upper limit, which is why
        // the tests check count as well. The steps vector has one step count per phrase, in phrase
        // order.
        int count = 0;
        int voiced = 0;
        int highestCel = -1;
        std::vector<std::uint32_t> steps;
    };
    Phrases Group(int id) {
        Phrases out;
        ResourceHandle* sync = library_->Get(kResourceSync, id);
        if (sync && sync->Data()) {
            // The phrases are read from the resource's own bytes, so the resource is kept until
            // the loop is done.
            const SyncPhrases phrases(static_cast<const std::uint8_t*>(sync->Data()), sync->Size());
            out.count = phrases.Count();
            for (int k = 0; k < phrases.Count(); ++k) {
                const SyncPhrase p = phrases.Phrase(k);
                // A phrase without a sound id still adds to count but not to voiced. Comparing the
                // two numbers therefore finds a single silent line in a group.
                if (p.SoundId() != kSyncNone && SoundExists(p.SoundId())) ++out.voiced;
                out.steps.push_back(p.StepCount());
                for (std::uint32_t s = 0; s < p.StepCount(); ++s) out.highestCel = std::max<int>(out.highestCel, p.StepCel(s));
            }
        }
        if (sync) library_->Release(sync);
        return out;
    }
};

// In record order: name c belongs to record c + 1. Record 13, the human, has no entry.
const char* const kNames[12] = {"Gus",  "Priya", "Dolores", "Hank", "Marcus", "Rosie",
                                "Lenny", "Vera", "Otto",    "Kiko", "Dwayne", "Sasha"};

TEST_F(VelkinCharacters, RecordsPointAtViewsAndEverySituationHasALine) {
    EXPECT_LT(std::filesystem::file_size(std::string(ZARN_BIN_DIR) + "/VELKIN.PKF"), 8u * 1024 * 1024);
    std::set<int> bases;
    for (int c = 0; c < 12; ++c) {
        SCOPED_TRACE(kNames[c]);
        CharacterFields f{};
        ASSERT_TRUE(Read(c + 1, &f));
        EXPECT_EQ(f.name, kNames[c]);
        for (const SetFields& s : f.sets) {
            EXPECT_GE(Cels(s.body), 1) << s.body;
            // A speaking mouth has exactly five cels, 0 to 4, while an idle mouth may have more,
            // as the idle group can show further cels.
            EXPECT_EQ(Cels(s.mouth), 5) << s.mouth;
            EXPECT_GE(Cels(s.idleMouth), 5) << s.idleMouth;
            EXPECT_GE(s.mouthX, 0);
            EXPECT_GE(s.mouthY, 0);
        }
        // Every group of a situation: a line with a sound, mouth cels 0-4.
        ASSERT_GT(f.speechBase, 0);
        // Two characters with the same base would speak the same groups. The insert fails on the
        // second of them.
        EXPECT_TRUE(bases.insert(f.speechBase).second);
        for (int s = 0; s < 240; ++s) {
            const int offset = client::SituationGroupOffset(s);
            // Situations without a group, such as 94 to 99 and 188, give -1 and need no line.
            if (offset < 0) continue;
            const Phrases lines = Group(f.speechBase + offset);
            EXPECT_GE(lines.count, 1) << "situation " << s;
            EXPECT_LE(lines.count, 3) << "situation " << s;
            EXPECT_EQ(lines.voiced, lines.count) << "situation " << s;
            EXPECT_LE(lines.highestCel, 4) << "situation " << s;
            // Gestures only on lines that exist.
            for (int line = lines.count; line < 4; ++line)
                EXPECT_EQ(client::GestureCode(f.speechBase + offset, line), 0) << "situation " << s << " line " << line;
            // The face layer's part of a line for the groups that show it.
            if (f.speechBase + offset >= 16000 && f.speechBase + offset <= 16999) {
                // The face's group lies 2000 above the mouth's, so 16020 goes with 18020. Equal
                // step counts, phrase by phrase, keep the two layers in step while a line is
                // spoken.
                const Phrases face = Group(f.speechBase + offset + 2000);
                EXPECT_EQ(face.count, lines.count) << "situation " << s;
                EXPECT_EQ(face.steps, lines.steps) << "situation " << s;
            }
        }
        const Phrases idle = Group(f.idleGroup);
        EXPECT_GE(idle.count, 1);
        EXPECT_EQ(idle.voiced, idle.count);
        for (const SetFields& s : f.sets) EXPECT_LT(idle.highestCel, Cels(s.idleMouth));
        // Fidgets: each group's steps stay within the cels of its view in every set.
        ASSERT_GE(f.fidgetCount, 1);
        // These limits stop the test, because the loop below uses the count as an index into
        // tables of ten.
        ASSERT_LE(f.fidgetCount, 10);
        EXPECT_EQ(f.fidgetCount1, f.fidgetCount);
        for (int r = 0; r < f.fidgetCount; ++r) {
            // The same steps run on the fidget's view in whichever set is shown, so the view with
            // the fewest cels sets the limit. With 6, 6 and 4 cels the highest step may be 3. A
            // missing view makes the minimum 0, which the next line catches.
            const int cels = std::min({Cels(f.fidgetBase + r), Cels(f.fidgetViews[0][r]), Cels(f.fidgetViews[1][r])});
            ASSERT_GT(cels, 0) << "fidget " << r;
            const Phrases steps = Group(f.fidgetGroups[r]);
            EXPECT_GE(steps.count, 1) << "fidget " << r;
            EXPECT_LT(steps.highestCel, cels) << "fidget " << r;
        }
        // A face record points at views.
        if (f.faceRecord != 0) {
            ASSERT_TRUE(ReadFace(f.faceRecord, &f));
            for (const SetFields& s : f.sets) EXPECT_EQ(Cels(s.faceView), 5) << s.faceView;
        }
    }
    CharacterFields human{};
    // The human's record has bodies but no mouth, idle group, fidgets or face, so zeros are the
    // right values here.
    ASSERT_TRUE(Read(13, &human));
    for (const SetFields& s : human.sets) {
        EXPECT_GE(Cels(s.body), 1);
        EXPECT_EQ(s.mouth, 0);
    }
    EXPECT_EQ(human.idleGroup, 0);
    EXPECT_EQ(human.fidgetCount, 0);
    EXPECT_EQ(human.fidgetCount1, 0);
    EXPECT_EQ(human.faceRecord, 0);
}

TEST_F(VelkinCharacters, TheGestureFigureAndItsOtherOutfit) {
    CharacterFields gus{};
    ASSERT_TRUE(Read(1, &gus));
    EXPECT_EQ(gus.sets[0].body, 1047);
    EXPECT_EQ(gus.sets[1].body, 1048);
    EXPECT_EQ(gus.sets[0].mouth, 1041);
    // The held pose is cel 21 or 42 of the speaking views; the openings have cels of their own.
    struct Row {
        int view;
        int atLeast;
    };
    // atLeast is one more than the highest cel needed, as cels count from 0: cel 21 needs 22 of
    // them and cel 42 needs 43.
    for (const Row& row : {Row{1043, 22}, Row{1044, 22}, Row{1059, 43}, Row{1062, 43}, Row{1067, 2}, Row{1068, 2},
                           Row{1426, 2}, Row{1427, 2}, Row{1440, 1}, Row{1441, 5}})
        EXPECT_GE(Cels(row.view), row.atLeast) << row.view;
    // In the other outfit the record's first four fidget groups time views 1435-1437 and 1442.
    ASSERT_GE(gus.fidgetCount, 4);
    // The other outfit's views are not in the record, so their ids are listed here, in the order
    // of the fidget groups that time them.
    const int views[4] = {1435, 1436, 1437, 1442};
    for (int r = 0; r < 4; ++r) EXPECT_LT(Group(gus.fidgetGroups[r]).highestCel, Cels(views[r])) << views[r];
}

// A sheet of every character in its three view sets, mouth shut, with the human's silhouette, the
// gesture figure's held gestures and other outfit, Lenny with his puppet and a few habits: written beside the
// tests for a look, and checked for faces (many colours in the head, the mouth showing through).
TEST_F(VelkinCharacters, FiguresHaveFacesAndTheMouthShowsThrough) {
    constexpr int kW = 100, kH = 84;
    // Sixteen rows: 13 for the records and three for the extra poses, which makes 300 by 1344
    // pixels.
    Picture sheet(3 * kW, 16 * kH, 8);
    // A failed assertion in here leaves just the lambda; the test goes on with the next figure.
    auto draw = [&](int id, int cel, int x, int y) {
        auto* p = dynamic_cast<Picture*>(library_->Get(kResourcePicture, id));
        ASSERT_NE(p, nullptr) << id;
        p->SelectCel(cel);
        const RECT src{0, 0, p->GetWidth(), p->GetHeight()};
        p->Blit(&sheet, RECT{x, y, x + p->GetWidth(), y + p->GetHeight()}, src, true);
        library_->Release(p);
    };
    for (int c = 0; c < 13; ++c) {
        CharacterFields f{};
        ASSERT_TRUE(Read(c + 1, &f));
        for (int s = 0; s < 3; ++s) {
            const int x = s * kW, y = c * kH;
            // The mouth goes down first and the body over it, so what is seen of the mouth shows
            // through the body's opening. The human's mouth is 0 and is skipped.
            if (f.sets[s].mouth) draw(f.sets[s].mouth, 0, x + f.sets[s].mouthX, y + f.sets[s].mouthY);
            draw(f.sets[s].body, 0, x, y);
            // The human's silhouette has no face to check, and kNames has no entry 12 for the
            // trace below.
            if (c == 12) continue;
            SCOPED_TRACE(std::string(kNames[c]) + " set " + std::to_string(s));
            // The head (the top 44 rows of the middle) has skin, hair, eyes, brows and lips.
            std::set<std::uint8_t> colours;
            for (int yy = y + 4; yy < y + 44; ++yy)
                for (int xx = x + 34; xx < x + 68; ++xx) colours.insert(sheet.PixelAt(xx, yy));
            EXPECT_GE(colours.size(), 6u);
            // Mouth cel 4 drawn under the body changes the mouth's middle.
            const int mx = x + f.sets[s].mouthX + 7, my = y + f.sets[s].mouthY + 5;
            const std::uint8_t shut = sheet.PixelAt(mx, my);
            EXPECT_NE(shut, 0);
            // A picture the size of one figure, starting at 0, 0. That is why x and y are taken
            // off again when its pixel is read.
            Picture open(kW, kH, 8);
            auto* mouth = dynamic_cast<Picture*>(library_->Get(kResourcePicture, f.sets[s].mouth));
            ASSERT_NE(mouth, nullptr);
            mouth->SelectCel(4);
            mouth->Blit(&open, RECT{f.sets[s].mouthX, f.sets[s].mouthY, f.sets[s].mouthX + 14, f.sets[s].mouthY + 10},
                        RECT{0, 0, 14, 10}, true);
            library_->Release(mouth);
            auto* body = dynamic_cast<Picture*>(library_->Get(kResourcePicture, f.sets[s].body));
            body->SelectCel(0);
            body->Blit(&open, RECT{0, 0, kW, kH}, RECT{0, 0, kW, kH}, true);
            library_->Release(body);
            // Both pictures have the same body on top, so a different colour at this point can
            // come only from the mouth cel below it.
            EXPECT_NE(open.PixelAt(mx - x, my - y), shut);
        }
    }
    CharacterFields gus{}, lenny{};
    ASSERT_TRUE(Read(1, &gus));
    ASSERT_TRUE(Read(7, &lenny));
    ASSERT_TRUE(ReadFace(lenny.faceRecord, &lenny));
    // The extra poses start at 13 * 84 = 1092, below the human. Lenny's row is at 1176 and Priya's
    // at 1260, which ends at the sheet's last row.
    const int row = 13 * kH;
    draw(1041, 0, gus.sets[0].mouthX, row + gus.sets[0].mouthY);
    draw(1043, 21, 0, row);
    draw(1041, 0, kW + gus.sets[0].mouthX, row + gus.sets[0].mouthY);
    draw(1059, 42, kW, row);
    draw(1441, 0, 2 * kW + 40, row + 23);
    draw(1440, 0, 2 * kW, row);
    for (int s = 0; s < 3; ++s) {
        const SetFields& set = lenny.sets[s];
        // From back to front: face, mouth, body. Another order would cover the layers meant to
        // show through.
        draw(set.faceView, 2, s * kW + set.faceX, row + kH + set.faceY);
        draw(set.mouth, 2, s * kW + set.mouthX, row + kH + set.mouthY);
        draw(set.body, 0, s * kW, row + kH);
    }
    // Priya shrugging, looking across the table, and humming.
    CharacterFields priya{};
    ASSERT_TRUE(Read(2, &priya));
    draw(priya.fidgetViews[0][2], 2, 0, row + 2 * kH);
    draw(priya.fidgetViews[1][1], 2, kW, row + 2 * kH);
    draw(priya.sets[2].idleMouth, 4, 2 * kW + priya.sets[2].mouthX, row + 2 * kH + priya.sets[2].mouthY);
    draw(priya.sets[2].body, 0, 2 * kW, row + 2 * kH);
    // Written as RGB through the pack's palette.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(sheet.GetWidth()) * sheet.GetHeight() * 3, 0);
    const RGBQUAD* colours = palette_->Colours();
    for (int y = 0; y < sheet.GetHeight(); ++y)
        for (int x = 0; x < sheet.GetWidth(); ++x) {
            const std::uint8_t i = sheet.PixelAt(x, y);
            // Three bytes per pixel without padding: on a sheet 300 wide, x 2 in row 1 starts at
            // (300 + 2) * 3 = 906.
            std::uint8_t* out = &rgb[(static_cast<std::size_t>(y) * sheet.GetWidth() + x) * 3];
            // Index 0 is taken as bare sheet and gets a fixed colour instead of the palette's
            // entry 0.
            if (i == 0) {
                out[0] = 40, out[1] = 90, out[2] = 60;  // a felt-like ground
                continue;
            }
            out[0] = colours[i].rgbRed, out[1] = colours[i].rgbGreen, out[2] = colours[i].rgbBlue;
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(sheet.GetWidth());
    image.height = static_cast<png_uint_32>(sheet.GetHeight());
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows are packed, as they are in rgb. It returns 0 on
    // failure. The name has no directory, so the picture lands in the working directory.
    EXPECT_NE(png_image_write_to_file(&image, "velkin_characters.png", 0, rgb.data(), 0, nullptr), 0);
}

}  // namespace
