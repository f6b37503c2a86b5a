// INI line parsing and editing for the profile store and the drive map.
#include "platform/host/ini_text.h"

#include "platform/host/ascii_case.h"

namespace platform::ini {
namespace {

// INI text is handled as a vector of lines: splitLines makes it, findValue and setValue walk it
// with parseLine, and joinLines turns it back into text. A parsed line holds views into the line
// it came from and is valid only while that line is unchanged. Lines of kind Other are passed over
// and stay where they are, so comments survive an edit.
struct ParsedLine {
    enum Kind { Other, Section, BrokenSection, Entry } kind = Other;
    std::string_view name;
    std::string_view value;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A value in quotes keeps the blanks inside them.
std::string_view unquote(std::string_view value) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

ParsedLine parseLine(std::string_view line) {
    ParsedLine parsed;
    // Such a line is Other whatever it holds, so an over-long header does not end the section
    // before it.
    if (line.size() > kMaxLineBytes || line.find('\0') != std::string_view::npos) return parsed;
    std::string_view text = trimBlanks(line);
    if (text.empty() || text.front() == ';' || text.front() == '#') return parsed;
    if (text.front() == '[') {
        // The last ']' closes the name: GBK trail bytes may be ']' inside it.
        size_t close = text.rfind(']');
        if (close == std::string_view::npos) {
            // Kept apart from Other because it still ends the current section: the entries below
            // it must not be taken for entries of the section above.
            parsed.kind = ParsedLine::BrokenSection;
            return parsed;
        }
        parsed.kind = ParsedLine::Section;
        parsed.name = trimBlanks(text.substr(1, close - 1));
        return parsed;
    }
    // The first '=' divides the line, so a value may contain more of them: "a=b=c" is the entry
    // "a" with the value "b=c".
    size_t equals = text.find('=');
    if (equals == std::string_view::npos) return parsed;
    parsed.name = trimBlanks(text.substr(0, equals));
    if (parsed.name.empty()) return parsed;
    parsed.kind = ParsedLine::Entry;
    parsed.value = unquote(trimBlanks(text.substr(equals + 1)));
    return parsed;
}

bool hasLineBreakOrNul(std::string_view s) {
    // The length is given because a view made from the plain literal would end before the NUL.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Outer blanks are refused because parseLine trims them, and the stored name would then never
// match.
bool isStorableName(std::string_view name) {
    return !name.empty() && !hasLineBreakOrNul(name) && !isBlank(name.front()) &&
           !isBlank(name.back());
}

// An '=' in the name would move the split, and a leading ';', '#' or '[' would turn the entry into
// a comment or a header.
bool isStorableEntryName(std::string_view name) {
    return isStorableName(name) && name.find('=') == std::string_view::npos &&
           name.front() != ';' && name.front() != '#' && name.front() != '[';
}

// Quotes a value whose outer blanks or quote would otherwise be taken off when read back.
std::string entryLine(std::string_view entry, std::string_view value) {
    // The value "a" with its own quotes is written with a second pair, and unquote takes off just
    // the outer one. A value that only ends in a quote needs none, since unquote wants one at both
    // ends.
    bool quote =
        !value.empty() && (isBlank(value.front()) || isBlank(value.back()) || value.front() == '"');
    std::string line(entry);
    line += '=';
    if (quote) line += '"';
    line += value;
    if (quote) line += '"';
    return line;
}

}  // namespace

// Byte order marks at the start are dropped, or the first header would not begin with '['. A final
// line break adds no empty line: "a\n" gives one line, "a\n\nb" three.
std::vector<std::string> splitLines(std::string_view text) {
    while (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Each line gets a '\n', the last one too, so text read with "\r\n" endings comes back with plain
// '\n'.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// The first match wins. A section whose header appears more than once is searched in all its
// parts.
std::optional<std::string> findValue(const std::vector<std::string>& lines,
                                     std::string_view section, std::string_view entry) {
    bool inSection = false;
    for (const auto& line : lines) {
        ParsedLine parsed = parseLine(line);
        if (parsed.kind == ParsedLine::Section || parsed.kind == ParsedLine::BrokenSection)
            inSection =
                parsed.kind == ParsedLine::Section && equalsIgnoringAsciiCase(parsed.name, section);
        else if (inSection && parsed.kind == ParsedLine::Entry &&
                 equalsIgnoringAsciiCase(parsed.name, entry))
            return std::string(parsed.value);
    }
    return std::nullopt;
}

bool setValue(std::vector<std::string>& lines, std::string_view section, std::string_view entry,
              std::string_view value) {
    if (!isStorableName(section) || !isStorableEntryName(entry) || hasLineBreakOrNul(value))
        return false;
    std::string newLine = entryLine(entry, value);
    // The 2 stands for the brackets of the header. parseLine ignores longer lines, so the value
    // could not be found again.
    if (newLine.size() > kMaxLineBytes || section.size() + 2 > kMaxLineBytes) return false;

    bool inSection = false;
    // lines.size() means that no header of this section has been seen.
    size_t firstHeader = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        ParsedLine parsed = parseLine(lines[i]);
        if (parsed.kind == ParsedLine::Section || parsed.kind == ParsedLine::BrokenSection) {
            inSection =
                parsed.kind == ParsedLine::Section && equalsIgnoringAsciiCase(parsed.name, section);
            if (inSection && firstHeader == lines.size()) firstHeader = i;
        } else if (inSection && parsed.kind == ParsedLine::Entry &&
                   equalsIgnoringAsciiCase(parsed.name, entry)) {
            // Replaces the same line findValue would read, so the new value is the one found next.
            lines[i] = newLine;
            return true;
        }
    }
    if (firstHeader < lines.size()) {
        // The section exists without this entry, which goes directly below its first header, ahead
        // of the entries already there.
        lines.insert(lines.begin() + long(firstHeader) + 1, newLine);
        return true;
    }
    // Sets the new section off with an empty line unless the text is empty or already ends in a
    // blank one.
    if (!lines.empty() && !trimBlanks(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(newLine);
    return true;
}

}  // namespace platform::ini
