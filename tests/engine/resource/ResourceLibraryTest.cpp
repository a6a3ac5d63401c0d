/*
 * Checks a resource library against packs that packmaker builds. The first group puts one pack in
 * memory into a library and follows handles from Get through reference counts and Release to
 * Purge. The second group writes packs into a temporary game folder and a folder that plays the
 * CD, and a marker byte tells which pack answered. Both groups change process-wide state, such as
 * the default library or the current folder, which their TearDown has to put back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "engine/app/EngineGlobals.h"
#include "engine/core/Memory.h"
#include "engine/graphics/FramedPicture.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/resource/ResourceHandle.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceOptions.h"
#include "engine/resource/ResourceType.h"
#include "tests/engine/resource/ResourceTestSupport.h"
#include "tools/packmaker/lib/ImageFormats.h"

using packmaker::ByteOrder;
using packmaker::Bytes;
using packmaker::PackWriter;
using namespace resource_test;

namespace {

packmaker::Colours Greys() {
    packmaker::Colours c{};
    for (int i = 0; i < 256; ++i) c[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)};
    return c;
}

Bytes SmallTex() {
    packmaker::TextureImage image(4, 2);
    for (int x = 0; x < 4; ++x) image.Set(x, 0, 20), image.Set(x, 1, 30);
    return packmaker::EncodeTex(Greys(), image);
}

Bytes SmallBtmp() {
    packmaker::IndexImage image(3, 2, 7);
    return packmaker::EncodeBtmp(image, Greys(), packmaker::BtmpCompression::Raw);
}

// A library of one pack in memory, the default library while it lives.
class LibraryTest : public ::testing::Test {
protected:
    // Call it once per test: library_ is overwritten without a delete, so TearDown frees just the
    // last one. An ASSERT that fails here leaves this function but not the test that called it.
    void Use(const PackWriter& writer, ByteOrder order = ByteOrder::Little) {
        library_ = new ResourceLibrary("no such folder\\no such pack");
        ASSERT_EQ(library_->PackCount(), 0);
        library_->AddPack(OpenInMemory(writer.Build(order)));
        SetDefaultResourceLibrary(library_);
    }
    void TearDown() override {
        // Both globals are cleared before the delete, so neither is left pointing at something
        // that goes with the library. If Use was not called, library_ is null and the delete does
        // nothing.
        SetCurrentSystemPalette(nullptr);
        SetDefaultResourceLibrary(nullptr);
        delete library_;
    }
    ResourceLibrary* library_ = nullptr;
};

}  // namespace

TEST_F(LibraryTest, CachedResourcesAreCountedAndPurgedWhenUnreferenced) {
    PackWriter writer;
    writer.Add("BTMP", 100, SmallBtmp());
    Use(writer);
    ResourceHandle* first = library_->Get(kResourcePicture, 100);
    ResourceHandle* second = library_->Get(kResourcePicture, 100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_NE(first->Data(), nullptr);
    EXPECT_EQ(library_->ReferenceCount(first), 2);
    EXPECT_EQ(library_->Purge(0, false), 0);  // still referenced
    library_->Release(first);
    library_->Release(first);
    library_->Release(first);  // more often than taken: stays at 0
    EXPECT_EQ(library_->ReferenceCount(first), 0);
    CaptureTrace();
    // A count of 0 does not delete the handle; it stays cached until this purge. The capture
    // starts just before, so the compared text comes from this call alone.
    EXPECT_EQ(library_->Purge(0, true), 1);
    EXPECT_EQ(Trace(), "Purging a resource.\n");
    EXPECT_EQ(library_->CacheCount(), 0);
}

TEST_F(LibraryTest, PurgeTakesTheOldestUnreferencedFirstAndStopsAtTheLimit) {
    PackWriter writer;
    for (int id = 1; id <= 3; ++id) writer.Add("CW  ", static_cast<std::uint16_t>(id), Bytes(10, 1));
    Use(writer);
    // Preload fills the cache without taking a reference: after the single Get below, the count of
    // id 1 is 1, not 2.
    for (int id = 1; id <= 3; ++id) library_->Preload(kResourcePlacement, id);
    ResourceHandle* kept = library_->Get(kResourcePlacement, 1);
    // A limit the allocator's total is already below deletes nothing.
    EXPECT_EQ(library_->Purge(MemRunningTotal() + 1), 0);
    // With a limit of 0, ids 2 and 3 are deleted and the referenced id 1 stays, which leaves one
    // of the three handles cached.
    EXPECT_EQ(library_->Purge(0), 2);
    ASSERT_EQ(library_->CacheCount(), 1);
    EXPECT_EQ(library_->ReferenceCount(kept), 1);
    library_->Release(kept);
}

TEST_F(LibraryTest, ReleasingAnUncachedObjectIsOnlyReported) {
    PackWriter writer;
    Use(writer);
    // Made with new and not by Get, so it is not in the library's cache. Release and Discard both
    // leave it alive, which is why the test deletes it itself.
    auto* stray = new ResourceHandle(kResourceMp, 5, library_);
    CaptureTrace();
    library_->Release(stray);
    EXPECT_EQ(Trace(), "Freeing an invalid resource!\n");
    library_->Discard(stray);  // not cached: nothing
    delete stray;
}

TEST_F(LibraryTest, PicturesPreferTheTexture) {
    PackWriter writer;
    writer.Add("TEX ", 100, SmallTex());
    writer.Add("BTMP", 100, SmallBtmp());
    writer.Add("BTMP", 101, SmallBtmp());
    Use(writer);
    // Id 100 exists as TEX and as BTMP, and the TEX wins. The result still reports the picture
    // type and is cached under it, so a second Get returns the same object.
    ResourceHandle* framed = library_->Get(kResourcePicture, 100);
    ASSERT_NE(dynamic_cast<FramedPicture*>(framed), nullptr);
    EXPECT_EQ(framed->Type(), kResourcePicture);
    EXPECT_EQ(library_->Get(kResourcePicture, 100), framed);
    ResourceHandle* plain = library_->Get(kResourcePicture, 101);
    EXPECT_EQ(dynamic_cast<FramedPicture*>(plain), nullptr);
    EXPECT_NE(plain->Data(), nullptr);
}

TEST_F(LibraryTest, CompressedSoundsAreMadeAnewAndWaveSoundsShared) {
    PackWriter writer;
    writer.Add("CMP ", 500, Bytes(8, 1));
    writer.Add("WAVE", 501, Bytes(8, 2));
    Use(writer);
    // CMP data gives a new handle per call, each with a count of 1, and its type is the compressed
    // one, not the one asked for. The WAVE data further down goes through the cache: two requests,
    // one handle, count 2.
    ResourceHandle* a = library_->Get(kResourceSound, 500);
    ResourceHandle* b = library_->Get(kResourceSound, 500);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Type(), kResourceCompressed);
    EXPECT_EQ(library_->ReferenceCount(a), 1);
    EXPECT_EQ(library_->ReferenceCount(b), 1);
    ResourceHandle* c = library_->Get(kResourceSound, 501);
    EXPECT_EQ(library_->Get(kResourceSound, 501), c);
    EXPECT_EQ(library_->ReferenceCount(c), 2);
}

TEST_F(LibraryTest, MissingResourcesAreCachedWithoutData) {
    PackWriter writer;
    Use(writer);
    // A failed lookup still gives a handle, so the missing data shows in Data() and not in the
    // pointer. It is counted as usual: two Gets, two Releases, then the purge deletes it.
    ResourceHandle* palette = library_->Get(kResourcePalette, 42);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->Data(), nullptr);
    EXPECT_EQ(library_->Get(kResourcePalette, 42), palette);
    library_->Release(palette);
    library_->Release(palette);
    EXPECT_EQ(library_->Purge(0), 1);
}

TEST_F(LibraryTest, PalettesTakeTheirColoursFromThePack) {
    PackWriter writer;
    packmaker::Colours colours{};
    colours[3] = {10, 20, 30};
    writer.Add("PAL ", 7, packmaker::EncodePal(colours, 4));
    Use(writer, ByteOrder::Big);
    auto* palette = static_cast<SystemPalette*>(library_->Get(kResourcePalette, 7));
    ASSERT_NE(palette->Data(), nullptr);
    EXPECT_EQ(palette->Colours()[3].rgbRed, 10);
    EXPECT_EQ(palette->Colours()[3].rgbGreen, 20);
    EXPECT_EQ(palette->Colours()[3].rgbBlue, 30);
}

// Packs on disk: the search folders, the order in which packs are asked, named libraries and the
// CD copy.
class PackFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("zarn-packs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "game" / "resource");
        char cwd[MAX_PATH];
        // The search folders are relative, so the current folder decides which packs are found. It
        // belongs to the whole process and is saved for TearDown.
        GetCurrentDirectoryA(sizeof cwd, cwd);
        saved_ = cwd;
        ASSERT_TRUE(SetCurrentDirectoryA((root_ / "game").string().c_str()));
    }
    void TearDown() override {
        // The test folder is left before it is removed. The options, drive letter and environment
        // variable would otherwise carry over into the next test, whose SetUp does not set them.
        SetCurrentDirectoryA(saved_.c_str());
        SetResourceOptions(ZarnResourceOptions());
        g_cdDriveLetter = 0;
        unsetenv("PLATFORM_ROOT_E");
        std::filesystem::remove_all(root_);
    }
    void Write(const std::filesystem::path& path, std::uint8_t marker) {
        PackWriter writer;
        writer.Add("CW  ", 1, Bytes(10, marker));
        ASSERT_TRUE(writer.WriteFile(path.string(), ByteOrder::Little));
    }
    // Tells which pack answered for CW 1 by the first data byte, which Write filled with the
    // marker; -1 means no handle or no data.
    static int Marker(ResourceLibrary& library) {
        ResourceHandle* r = library.Get(kResourcePlacement, 1);
        return r && r->Data() ? static_cast<const std::uint8_t*>(r->Data())[0] : -1;
    }
    std::filesystem::path root_;
    std::string saved_;
};

TEST_F(PackFolderTest, PackFoundLastIsAskedFirst) {
    Write(root_ / "game" / "a.prf", 1);
    Write(root_ / "game" / "b.prf", 2);
    Write(root_ / "game" / "resource" / "c.prf", 3);
    Write(root_ / "game" / "ignored.pkf", 4);
    {
        ResourceLibrary library(nullptr);
        // The packs a, b and c count, while the .pkf does not match under these options. Marker 3
        // then shows that the resource folder is searched after the current one.
        EXPECT_EQ(library.PackCount(), 3);
        EXPECT_EQ(Marker(library), 3);
    }
    // The CD's root comes last, so it is asked first; its folders are not searched.
    std::filesystem::create_directories(root_ / "cd" / "resource");
    Write(root_ / "cd" / "d.prf", 5);
    Write(root_ / "cd" / "resource" / "e.prf", 6);
    // This variable names the folder that stands for drive E, and the drive letter set below sends
    // the library there for the CD.
    setenv("PLATFORM_ROOT_E", (root_ / "cd").string().c_str(), 1);
    g_cdDriveLetter = 'e';
    {
        ResourceLibrary library(nullptr);
        EXPECT_EQ(library.PackCount(), 4);
        EXPECT_EQ(Marker(library), 5);
    }
    // The client: "*.pkf" in "resource" and then ".", "*.prf" only in the CD's root.
    SetResourceOptions(VelkinResourceOptions());
    Write(root_ / "game" / "resource" / "f.pkf", 7);
    ResourceLibrary client(nullptr);
    // Found in this order: f.pkf, ignored.pkf, d.prf. The .prf packs of the game folder no longer
    // match, so index 1 is ignored.pkf and the CD's pack, found last, answers with 5.
    EXPECT_EQ(client.PackCount(), 3);
    EXPECT_EQ(Marker(client), 5);
    EXPECT_EQ(client.Pack(1)->Path(), std::string(".\\ignored.pkf"));
}

TEST_F(PackFolderTest, NamedLibraryOpensItsPackAndTheCdCopyFirst) {
    std::filesystem::create_directories(root_ / "game" / "chars");
    std::filesystem::create_directories(root_ / "cd" / "resource" / "chars");
    Write(root_ / "game" / "chars" / "pokrchar.prf", 1);
    {
        ResourceLibrary library("chars\\pokrchar");
        EXPECT_EQ(library.PackCount(), 1);
        EXPECT_STREQ(library.Name(), "chars\\pokrchar");
        EXPECT_EQ(Marker(library), 1);
    }
    Write(root_ / "cd" / "resource" / "chars" / "pokrchar.prf", 2);
    setenv("PLATFORM_ROOT_E", (root_ / "cd").string().c_str(), 1);
    g_cdDriveLetter = 'e';
    ResourceLibrary library("chars\\pokrchar");
    EXPECT_EQ(library.PackCount(), 2);
    EXPECT_EQ(Marker(library), 2);
}

TEST_F(PackFolderTest, ClientLooseFilesComeBeforeThePacks) {
    ResourceOptions options = VelkinResourceOptions();
    options.outputResources = true;
    options.listResources = true;
    SetResourceOptions(options);
    std::filesystem::create_directories(root_ / "game" / "prfout");
    PackWriter writer;
    // The packed BTMP has 3 bytes and the loose file gets 5, so the size alone tells which of them
    // was loaded.
    writer.Add("BTMP", 7, Bytes{1, 2, 3});
    writer.Add("WAVE", 8, Bytes{4, 5});
    ASSERT_TRUE(writer.WriteFile((root_ / "game" / "resource" / "client.pkf").string(), ByteOrder::Little));
    {
        std::FILE* f = std::fopen((root_ / "game" / "resource" / "7.BMP").string().c_str(), "wb");
        std::fputs("loose", f);
        std::fclose(f);
    }
    CaptureTrace();
    ResourceLibrary library(nullptr);
    EXPECT_EQ(library.PackCount(), 1);
    // These handles are built directly and not through Get. They are declared after the library
    // they point to, so they are destroyed before it.
    ResourceHandle loose(kResourcePicture, 7, &library);
    ASSERT_EQ(loose.Size(), 5u);
    EXPECT_EQ(std::string(static_cast<const char*>(loose.Data()), 5), "loose");
    ResourceHandle packed(kResourceSound, 8, &library);
    EXPECT_EQ(packed.Size(), 2u);
    EXPECT_EQ(Trace(), "file 'BTMP' (7) \"..\\resource\\7.BMP\"\nfile 'WAVE' (8) \"..\\resource\\8.WAV\"\n");
    EXPECT_TRUE(std::filesystem::exists(root_ / "game" / "prfout" / "7.BMP"));

    ResourceHandle* stream = ResourceHandle::OpenForStreaming(kResourceSound, 8, &library);
    ASSERT_NE(stream->StreamFile(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(stream->StreamSize(), 2u);
    std::uint8_t bytes[2] = {};
    DWORD got = 0;
    // No seek comes first: the handle already stands at the resource's first byte, which is 4.
    ReadFile(stream->StreamFile(), bytes, 2, &got, nullptr);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[1], 5);
    delete stream;
    SetResourceOptions(ZarnResourceOptions());
}
