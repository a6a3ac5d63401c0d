/*
 * Checks streamed reading of WAVE resources against a real pack file written for each test. The
 * fixture builds the pack, opens it through an archive and hands that to a library, from which the
 * waves and the mixer take their data. Since each byte holds its own offset, the values read show
 * exactly where a read began and ended. The library must be closed before the file is removed.
 */
#include "engine/sound/StreamedWave.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/resource/ResourceArchive.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/sound/SoundMixer.h"
#include "tools/packmaker/lib/PackWriter.h"

namespace {

// A pack on disk (streaming reads the pack's own file) with "WAVE" resources of these sizes,
// byte i holding i.
class StreamedWaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        packmaker::PackWriter pack;
        for (int size : {0, 10, 44, 46, 47, 300}) {
            packmaker::Bytes bytes(static_cast<std::size_t>(size));
            for (int i = 0; i < size; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
            // The id is the size plus one, so the empty resource has id 1 and the one of 300 bytes
            // has id 301.
            pack.Add("WAVE", static_cast<std::uint16_t>(size + 1), bytes);
        }
        const packmaker::Bytes built = pack.Build(packmaker::ByteOrder::Little);
        // The process id keeps test programs running side by side from sharing a file.
        path_ = "streamed_wave_" + std::to_string(::getpid()) + ".prf";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the archive opens it.
        std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(built.data()), static_cast<std::streamsize>(built.size()));
        library_ = new ResourceLibrary("no such folder\\no such pack");
        auto* archive = new ResourceArchive;
        ASSERT_TRUE(archive->Open(path_.c_str(), "rb"));
        library_->AddPack(archive);
    }
    void TearDown() override {
        delete library_;
        std::remove(path_.c_str());
    }
    std::string path_;
    ResourceLibrary* library_ = nullptr;
};

TEST_F(StreamedWaveTest, TheSamplesStartAfterTheHeaderAndShortResourcesHaveNone) {
    const struct {
        int size;
        std::uint32_t length;
    } cases[] = {{0, 0}, {10, 0}, {44, 0}, {46, 0}, {47, 1}, {300, 254}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        StreamedWave wave(c.size + 1, library_);
        ASSERT_TRUE(wave.IsOpen());
        EXPECT_EQ(wave.Data(), nullptr);
        EXPECT_EQ(wave.DataLength(), c.length);
        EXPECT_EQ(wave.DataPosition(), wave.StreamOffset() + 44);
        std::uint8_t buffer[400] = {};
        EXPECT_EQ(wave.Read(buffer, sizeof buffer), c.length);
        if (c.length > 0) {
            EXPECT_EQ(buffer[0], 44);
        }
    }
    StreamedWave missing(999, library_);
    EXPECT_FALSE(missing.IsOpen());
    std::uint8_t byte = 0;
    EXPECT_EQ(missing.Read(&byte, 1), 0u);
}

TEST_F(StreamedWaveTest, PiecesFollowOneAnotherAndStopAtTheEnd) {
    StreamedWave wave(301, library_);
    std::uint8_t piece[100] = {};
    EXPECT_EQ(wave.Read(piece, 100), 100u);
    EXPECT_EQ(piece[99], 143);
    EXPECT_EQ(wave.Read(piece, 100), 100u);
    // Each read goes on where the last one stopped: 44 + 100 = 144.
    EXPECT_EQ(piece[0], 144);
    EXPECT_EQ(wave.Read(piece, 100), 54u);
    EXPECT_EQ(piece[53], 297 & 0xFF);  // byte 297: the last two bytes are not samples
    EXPECT_EQ(wave.Read(piece, 100), 0u);
    EXPECT_EQ(wave.ReadPosition(), 254u);
}

TEST_F(StreamedWaveTest, TheMixersSongIsOpenedKeptAndReplacedButNeverPlayed) {
    SetDefaultResourceLibrary(library_);
    {
        // The inner block ends the mixer, and with it the open song, while the default library is
        // still set.
        SoundMixer mixer;
        mixer.PlaySong(301);
        ASSERT_NE(mixer.CurrentSong(), nullptr);
        EXPECT_EQ(mixer.CurrentSong()->Id(), 301);
        EXPECT_TRUE(mixer.CurrentSong()->IsOpen());
        EXPECT_EQ(mixer.CurrentSong()->ReadPosition(), 0u);
        for (int i = 0; i < 20; ++i) {
            // With -1 the mixer picks an id from 0 to 10 itself. The pack holds only id 1 of
            // those, so a current song is expected even when its resource is absent.
            mixer.PlaySong(-1);
            ASSERT_NE(mixer.CurrentSong(), nullptr);
            EXPECT_GE(mixer.CurrentSong()->Id(), 0);
            EXPECT_LT(mixer.CurrentSong()->Id(), 11);
        }
        mixer.StopSong();
        EXPECT_EQ(mixer.CurrentSong(), nullptr);
        mixer.PlaySong(11);  // the mixer's end closes it
    }
    SetDefaultResourceLibrary(nullptr);
}

}  // namespace
