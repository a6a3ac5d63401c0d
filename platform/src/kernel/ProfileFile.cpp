/*
 * Keeps INI text as a vector of classified lines, answers look-ups by scanning it and joins it
 * back into text. The constructor passes each line through Classify, which sets its kind and name,
 * and FindSection and FindKey compare just these. Reads and edits build on those two, and no index
 * is kept beside the vector, so an edit shows in the next look-up.
 */
#include "platform/src/kernel/ProfileFile.h"

#include "platform/src/kernel/NameMatch.h"

namespace platform {
namespace {

constexpr std::size_t npos = std::string::npos;

// The result is a view into the argument's characters, so the string behind s must outlive it.
std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// A line break inside a written key or value would split the line and could make a new section.
std::string OneLine(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

}  // namespace

// CR, LF and CR LF each end a line; every line keeps its own ending, so an edit leaves the others
// byte for byte as they were. New lines take the file's first ending.
ProfileFile::ProfileFile(std::string_view text) {
    bool first = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", i);
        Line line = Classify(std::string(text.substr(i, end == npos ? npos : end - i)));
        if (end == npos) {
            lines_.push_back(std::move(line));
            break;
        }
        // "a\r\nb" breaks at 1 with length 2 and goes on at 3, while "a\r\rb" gives three lines,
        // the middle one empty.
        const std::size_t breakLength = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
        line.end = std::string(text.substr(end, breakLength));
        if (first) newline_ = line.end;
        first = false;
        lines_.push_back(std::move(line));
        i = end + breakLength;
    }
}

ProfileFile::Line ProfileFile::NewLine(std::string text) const {
    Line line = Classify(std::move(text));
    line.end = newline_;
    return line;
}

ProfileFile::Line ProfileFile::Classify(std::string text) {
    Line line;
    // s looks into text, so text may be moved into the line only after the name has been copied
    // out.
    std::string_view s = text;
    // Skipped just for the reading here: a header behind it is found, and the stored text still
    // has it.
    if (s.size() >= 3 && s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);  // a byte-order mark
    s = Trim(s);
    if (!s.empty() && s[0] == '[') {
        // What follows the bracket is ignored, and a header without one takes the rest of the
        // line: "[ab] x" and "[ab" are both named "ab".
        std::size_t close = s.find(']');
        line.kind = Kind::Section;
        line.name = std::string(Trim(s.substr(1, close == npos ? npos : close - 1)));
    } else if (!s.empty() && s[0] != ';') {
        std::size_t eq = s.find('=');
        if (eq != npos && !Trim(s.substr(0, eq)).empty()) {
            line.kind = Kind::Key;
            line.name = std::string(Trim(s.substr(0, eq)));
        }
    }
    line.text = std::move(text);
    return line;
}

std::string ProfileFile::Text() const {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i].text;
        // Only a last line may lack an ending; one that is no longer last gets one.
        if (!lines_[i].end.empty()) out += lines_[i].end;
        else if (i + 1 < lines_.size()) out += newline_;
    }
    return out;
}

std::size_t ProfileFile::FindSection(std::string_view section) const {
    std::string_view want = Trim(section);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && SameNameIgnoringCase(lines_[i].name, want)) return i;
    return npos;
}

// header must be a real index: npos + 1 wraps to 0, which would take the lines above the first
// section for one.
std::size_t ProfileFile::SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
    return i;
}

std::size_t ProfileFile::FindKey(std::size_t header, std::string_view key) const {
    std::string_view want = Trim(key);
    for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i)
        if (lines_[i].kind == Kind::Key && SameNameIgnoringCase(lines_[i].name, want)) return i;
    return npos;
}

bool ProfileFile::HasSection(std::string_view section) const { return FindSection(section) != npos; }

bool ProfileFile::Value(std::string_view section, std::string_view key, std::string& value) const {
    std::size_t header = FindSection(section);
    std::size_t at = header == npos ? npos : FindKey(header, key);
    if (at == npos) return false;
    std::string_view text = lines_[at].text;
    std::string_view v = Trim(text.substr(text.find('=') + 1));
    // Blanks are trimmed before the quotes go, so those inside quotes survive. The size test
    // leaves a lone quote character as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    value = std::string(v);
    return true;
}

std::vector<std::string> ProfileFile::SectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : lines_)
        if (line.kind == Kind::Section) names.push_back(line.name);
    return names;
}

std::vector<std::string> ProfileFile::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    std::size_t header = FindSection(section);
    if (header == npos) return names;
    for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i)
        if (lines_[i].kind == Kind::Key) names.push_back(lines_[i].name);
    return names;
}

bool ProfileFile::HoldsKey(std::string_view key) {
    // Tries the finished line on Classify: "[x" comes back as Section, ";x" and an empty key as
    // Other.
    return Classify(std::string(Trim(OneLine(key))) + "=").kind == Kind::Key;
}

bool ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!HoldsKey(key)) return false;
    // Blanks from line breaks at the ends trim away, as they would when the line is read.
    std::string k(Trim(OneLine(key)));
    std::string v = OneLine(value);
    std::size_t header = FindSection(section);
    if (header == npos) {
        // An empty line sets the new section off, unless the text is empty or already ends in a
        // blank line.
        if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(NewLine({}));
        lines_.push_back(NewLine("[" + std::string(Trim(OneLine(section))) + "]"));
        lines_.push_back(NewLine(k + "=" + v));
        return true;
    }
    std::size_t at = FindKey(header, k);
    if (at != npos) {
        std::string_view text = lines_[at].text;
        // Compares the raw text, not what Value returns, so x in place of "x" counts as a change.
        if (Trim(text.substr(text.find('=') + 1)) == Trim(v)) return false;
        // Classify leaves end empty, so the old ending is saved first; otherwise the assignment
        // would lose it.
        std::string end = std::move(lines_[at].end);
        // The file's spelling of the key wins and blanks around it go: setting KEY to 2 turns "
        // Key = 1" into "Key=2".
        lines_[at] = Classify(lines_[at].name + "=" + v);
        lines_[at].end = std::move(end);
        return true;
    }
    // A new key goes after the section's last line that is not blank.
    std::size_t insertAt = header + 1;
    // With the header at 0, a key at 1, a blank at 2 and the next header at 3, insertAt becomes 2
    // and the blank still parts the sections.
    for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i)
        if (!Trim(lines_[i].text).empty()) insertAt = i + 1;
    lines_.insert(lines_.begin() + static_cast<long>(insertAt), NewLine(k + "=" + v));
    return true;
}

bool ProfileFile::DeleteKey(std::string_view section, std::string_view key) {
    std::size_t header = FindSection(section);
    std::size_t at = header == npos ? npos : FindKey(header, key);
    if (at == npos) return false;
    lines_.erase(lines_.begin() + static_cast<long>(at));
    return true;
}

bool ProfileFile::DeleteSection(std::string_view section) {
    std::size_t header = FindSection(section);
    if (header == npos) return false;
    // Comments and blank lines up to the next header go too, even a comment right above that
    // header.
    lines_.erase(lines_.begin() + static_cast<long>(header), lines_.begin() + static_cast<long>(SectionEnd(header)));
    return true;
}

}  // namespace platform
