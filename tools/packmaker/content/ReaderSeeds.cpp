// Seed inputs for the fuzzers of the platform's readers (movies, INI files, input scripts) and of
// placement records and whole pack files, at the sizes real files have.
#include <string>

#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/lib/ImageFormats.h"
#include "tools/packmaker/lib/MovieFormat.h"
#include "tools/packmaker/lib/PackWriter.h"
#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/lib/SoundFormats.h"
#include "tools/packmaker/sound/IntroMovie.h"

namespace packmaker {
namespace {

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The INI fuzzer's input: an operation byte, then section, key and value ending in NUL each,
// then the file's text.
Bytes IniInput(char op, const std::string& section, const std::string& key, const std::string& value, const std::string& text) {
    std::string s(1, op);
    s += section + '\0' + key + '\0' + value + '\0' + text;
    return Text(s);
}

}  // namespace

bool WriteReaderFuzzSeeds(const std::string& folder) {
    const std::string root = folder + "/";
    bool ok = true;

    // Three frames of the intro movie (about 230 KB) and a tiny one.
    std::vector<IndexImage> intro = IntroMovieFrames();
    intro.resize(3);
    ok &= WriteBytes(root + "avi/intro-3-frames.avi", EncodeAvi(intro, GamePalette(), 15));
    IndexImage tiny(6, 3);
    ok &= WriteBytes(root + "avi/tiny.avi", EncodeAvi({tiny, tiny}, GamePalette(), 15));

    const std::string poker =
        "; settings\r\n[Settings]\r\nRoom=9008\r\nSkipMovie=Yes\r\nCD Drive=101\r\nGamma = 1.1 \r\n"
        "Name=\"Alice  \"\r\n\r\n[Ident]\r\nPatchVersion=1.0.0.2\r\n";
    ok &= WriteBytes(root + "ini/set-crlf.bin", IniInput('s', "Settings", "Room", "9026", poker));
    ok &= WriteBytes(root + "ini/new-section-lf.bin",
                     IniInput('s', "Other", "Keep", "yes", "[Settings]\nCardSpeed=2\nAttitude=4\n"));
    ok &= WriteBytes(root + "ini/lone-cr.bin", IniInput('s', "Settings", "Sex", "1", "[Settings]\rRoom=9002\rSound=On"));
    ok &= WriteBytes(root + "ini/delete-key.bin", IniInput('k', "settings", "cd drive", "", poker));
    ok &= WriteBytes(root + "ini/delete-section.bin", IniInput('d', "Ident", "", "", poker));

    ok &= WriteBytes(root + "script/every-step.txt",
                     Text("# every kind of step\n"
                          "at 1500 click 320 240 right shift\n"
                          "at 1600 move 100 100\n"
                          "at 1700 press 10 10 ctrl\n"
                          "at 1800 release 10 10\n"
                          "at 2000 key Alt+F4\n"
                          "key Shift+Tab\n"
                          "at 2100 type Alice Smith #7\n"
                          "at 2500 command 40219\n"
                          "at 3000 close\n"
                          "at 3500 screenshot table-1.png\n"
                          "answer yes\n"
                          "at 5000 eject e\n"
                          "at 5100 insert e\n"
                          "at 9000 quit 3\n"));

    ok &= WriteBytes(root + "cw/placement.bin", Bytes{10, 0, 20, 0, 0x80, 2, 0xE0, 1, 0x2C, 0x01});

    // A pack with a large picture, as the sample packs hold (about 300 KB).
    PackWriter large;
    TextureImage felt(640, 480);
    FillRect(felt, 0, 0, 640, 480, kFelt);
    FillRoundRect(felt, 100, 100, 440, 280, 40, kPaper, true);
    large.Add("BTMP", 9000, EncodeBtmp(Flatten(felt), GamePalette(), BtmpCompression::Raw));
    large.Add("CW  ", 9000, Bytes{0, 0, 0x80, 2, 0xE0, 1, 0, 0, 0x28, 0x23});
    ok &= WriteBytes(root + "pack/large.prf", large.Build(ByteOrder::Little));
    return ok;
}

}  // namespace packmaker
