// The text of one INI file as lines, read and edited the way the private-profile calls do:
// sections and keys match ignoring case, the first of duplicates counts, and an edit touches only
// its own line, so comments, order and everything else stay as they were.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ProfileFile {
public:
    explicit ProfileFile(std::string_view text = {});

    std::string Text() const;

    bool HasSection(std::string_view section) const;
    // The key's value (blanks around it and one pair of enclosing quotes removed); false when the
    // section or key is missing.
    bool Value(std::string_view section, std::string_view key, std::string& value) const;
    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(std::string_view section) const;

    // Whether a written line can hold the key as a key: not empty, and not read back as a section
    // header or a comment (which would move or hide the keys after it).
    static bool HoldsKey(std::string_view key);
    // Each returns whether the text changed; Set changes nothing for a key HoldsKey refuses.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string text;
        Kind kind = Kind::Other;
        std::string name;  // section name or key, trimmed
        std::string end;   // "\r\n", "\n", "\r", or empty for a last line without one
    };

    static Line Classify(std::string text);
    Line NewLine(std::string text) const;
    // Index of the section's header line, or npos; its lines run to SectionEnd.
    std::size_t FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
    std::size_t FindKey(std::size_t header, std::string_view key) const;

    std::vector<Line> lines_;
    std::string newline_ = "\r\n";
};

}  // namespace platform
