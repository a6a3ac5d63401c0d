// Reading the screenshots and log lines of an end-to-end case, for the checks that look at pixels.
#pragma once

#include <png.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// The nameplates' top-left corners of seats 0-7 (96 x 44 each), in the 640 x 480 view.
struct Spot {
    int x, y;
};
inline constexpr Spot kSeatSpots[8] = {{14, 95}, {218, 95}, {530, 95}, {539, 235}, {530, 375}, {321, 375}, {14, 375}, {2, 235}};

// A screenshot of the desktop, with the main window's client origin from its log line.
struct Shot {
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
    long time = 0;
    std::vector<unsigned char> rgb;
    // A pixel of the 640 x 480 view; (-1,-1,-1) outside the picture.
    Rgb At(int x, int y) const {
        const int px = originX + x, py = originY + y;
        if (px < 0 || py < 0 || px >= width || py >= height) return {-1, -1, -1};
        const unsigned char* p = &rgb[(static_cast<std::size_t>(py) * width + px) * 3];
        return {p[0], p[1], p[2]};
    }
};

inline bool LoadShot(const std::string& path, Shot* shot) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    shot->rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, shot->rgb.data(), 0, nullptr)) return false;
    shot->width = static_cast<int>(image.width);
    shot->height = static_cast<int>(image.height);
    return true;
}

// The tab-separated fields of a log line.
inline std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream s(line);
    std::string field;
    while (std::getline(s, field, '\t')) fields.push_back(field);
    return fields;
}

// Every screenshot that the case's log names, by file name, with its client origin; the names of
// those that could not be read go to `unreadable`.
inline std::map<std::string, Shot> LoadCaseShots(const std::string& scratch, std::vector<std::string>* unreadable) {
    std::map<std::string, Shot> shots;
    std::ifstream log(scratch + "/platform.log");
    for (std::string line; std::getline(log, line);) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() < 4 || f[1] != "screenshot") continue;
        Shot shot;
        if (std::sscanf(f[3].c_str(), "%d,%d", &shot.originX, &shot.originY) != 2 ||
            !LoadShot(scratch + "/run/" + f[2], &shot)) {
            if (unreadable) unreadable->push_back(f[2]);
            continue;
        }
        shots[f[2]] = shot;
    }
    return shots;
}

// The screenshots of a case, by file name, with the time and the client origin of their log lines;
// the fields of every other log line go to `otherLine`, and screenshots that cannot be read (with
// the names wanted that are missing) to `fail`.
template <class OtherLine, class Failure>
std::map<std::string, Shot> ReadShots(const std::string& scratch, const std::vector<std::string>& wanted, OtherLine otherLine,
                                      Failure fail) {
    std::ifstream log(scratch + "/platform.log");
    std::map<std::string, Shot> shots;
    for (std::string line; std::getline(log, line);) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() < 4 || f[1] != "screenshot") {
            otherLine(f);
            continue;
        }
        Shot shot;
        shot.time = std::atol(f[0].c_str());
        if (std::sscanf(f[3].c_str(), "%d,%d", &shot.originX, &shot.originY) != 2) continue;
        if (!LoadShot(scratch + "/run/" + f[2], &shot)) {
            fail("cannot read " + f[2]);
            continue;
        }
        shots[f[2]] = shot;
    }
    for (const std::string& name : wanted)
        if (!shots.count(name)) fail("no screenshot " + name);
    return shots;
}

// What the log's panel and marker lines said over time, asked for at a screenshot's time: things
// are named "panel <picture>" and "marker <seat> <picture>", their states "shown" or "hidden".
class LogStates {
public:
    // A log line's fields; lines of other kinds are left alone.
    void Note(const std::vector<std::string>& f) {
        if (f.size() >= 4 && f[1] == "panel") states_["panel " + f[3]].push_back({std::atol(f[0].c_str()), f[2]});
        if (f.size() >= 5 && f[1] == "marker")
            states_["marker " + f[2] + " " + f[3]].push_back({std::atol(f[0].c_str()), f[4]});
    }
    // The state by the last line at or before the time; "" before the first.
    std::string At(const std::string& thing, long time) const {
        std::string state;
        const auto found = states_.find(thing);
        if (found == states_.end()) return state;
        for (const auto& [when, what] : found->second)
            if (when <= time) state = what;
        return state;
    }
    bool Shown(const std::string& thing, long time) const { return At(thing, time) == "shown"; }

private:
    std::map<std::string, std::vector<std::pair<long, std::string>>> states_;
};

// The screenshots of a case as above, with the panel and marker states of its log.
template <class Failure>
std::map<std::string, Shot> ReadShots(const std::string& scratch, const std::vector<std::string>& wanted, LogStates* states,
                                      Failure fail) {
    return ReadShots(scratch, wanted, [states](const std::vector<std::string>& f) { states->Note(f); }, fail);
}

// The scratch folder a check program is given, or empty (after the usage line) without one.
inline std::string ScratchArgument(int argc, char** argv) {
    if (argc == 2) return argv[1];
    std::fprintf(stderr, "usage: %s <scratch folder of the case>\n", argc > 0 ? argv[0] : "check");
    return "";
}

}  // namespace e2e
