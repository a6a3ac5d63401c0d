// Makes the sample resource packs of the installation (--out FOLDER) and the seed corpus of the
// parser fuzzers (--seeds FOLDER).
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/packmaker/cardroom/CardRoomArt.h"
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/sound/IntroMovie.h"

int main(int argc, char** argv) {
    std::string out;
    std::string seeds;
    // Arguments are read as flag and value pairs. A last flag without a value is ignored, an
    // unknown flag is skipped together with its value, and of a repeated flag the last value wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
        else if (std::strcmp(argv[i], "--seeds") == 0) seeds = argv[i + 1];
    }
    // Exit code 2 means nothing was asked for; code 1 below means a write failed.
    if (out.empty() && seeds.empty()) {
        std::fprintf(stderr, "usage: packmaker [--out FOLDER] [--seeds FOLDER]\n");
        return 2;
    }
    if (!seeds.empty() && !packmaker::WriteFuzzSeeds(seeds)) {
        std::fprintf(stderr, "packmaker: cannot write the seeds into %s\n", seeds.c_str());
        return 1;
    }
    // Seeds alone are a complete run, so an empty output folder is no error here.
    if (out.empty()) return 0;
    for (const packmaker::PackSpec& spec : packmaker::SamplePacks()) {
        packmaker::PackWriter pack;
        // The groups append to one pack in list order. Each gets the program, since a group may
        // choose its ids by it: the Alt-digit sounds start at 9202 or at 202.
        for (packmaker::ContentGroup group : spec.groups) group(pack, spec.program);
        const std::string path = out + "/" + spec.file;
        // The first failure ends the run, and packs written before it stay on disk.
        if (!pack.WriteFile(path, spec.order)) {
            std::fprintf(stderr, "packmaker: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    const std::string movie = out + "/poker.avi";
    if (!packmaker::WriteIntroMovie(movie)) {
        std::fprintf(stderr, "packmaker: cannot write %s\n", movie.c_str());
        return 1;
    }
    const std::string help = out + "/poker.hlp";
    if (!packmaker::WriteHelpFile(help)) {
        std::fprintf(stderr, "packmaker: cannot write %s\n", help.c_str());
        return 1;
    }
    const std::string user = out + "/velkuser.log";
    if (!packmaker::WriteClientUserFile(user)) {
        std::fprintf(stderr, "packmaker: cannot write %s\n", user.c_str());
        return 1;
    }
    return 0;
}
