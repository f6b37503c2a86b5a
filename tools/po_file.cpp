// Reads and writes the gettext PO form.
#include "po_file.h"

#include <array>
#include <optional>

namespace vmtool {

namespace {

// Reads PO text into entries and writes entries out as a template with empty translations. parsePo
// hands the source to a Reader line by line; the Reader collects one entry until a blank line, a
// comment or a keyword shows that the next begins, and finish then stores it. The first malformed
// line ends the reading with its line and column. The header is an entry with an empty msgid, so
// it is checked like the others but not handed to the caller.
constexpr const char* kHeader =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Project-Id-Version: story\\n\"\n"
    "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
    "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
    "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
    "\"Language: \\n\"\n"
    "\"MIME-Version: 1.0\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Content-Transfer-Encoding: 8bit\\n\"\n";

// The contents of a quoted string starting at text[0] == '"', escapes resolved; nullopt with
// why when it is not one.
std::optional<std::string> quoted(std::string_view text, std::string& why) {
    std::string out;
    if (text.empty() || text[0] != '"') {
        why = "expected a text in double quotes";
        return std::nullopt;
    }
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Only blanks may follow the closing quote.
            for (char rest : text.substr(i + 1))
                if (rest != ' ' && rest != '\t') {
                    why = "text after the closing quote";
                    return std::nullopt;
                }
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape, so the text counts as unclosed.
        if (++i == text.size()) break;
        switch (text[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default:
                why = std::string("unknown escape \\") + text[i];
                return std::nullopt;
        }
    }
    why = "a text without its closing quote";
    return std::nullopt;
}

// The reverse of quoted. A quote or backslash gets its backslash first and is then added itself by
// the last else, so a"b becomes a\"b.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

// A keyword's string as PO writes it: one line, or after "" one line per source line.
std::string field(const char* keyword, std::string_view text) {
    std::string out = std::string(keyword) + " ";
    // A newline that only ends the text does not split it. Empty text also leaves here, so size()
    // - 1 below can't wrap around.
    if (text.find('\n') == std::string_view::npos || text.find('\n') + 1 == text.size())
        return out + "\"" + escaped(text) + "\"\n";
    out += "\"\"\n";
    for (size_t start = 0; start < text.size();) {
        // For "a\nb" the first piece ends after the newline, at 2. Then find gives npos, min turns
        // it into the last index, and the second piece ends at 3.
        const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        out += "\"" + escaped(text.substr(start, end - start)) + "\"\n";
        start = end;
    }
    return out;
}

// Holds the entry being read between lines. field_ tells which string a continued line belongs to,
// and seen_ which keywords the entry already has. The entries and the problem are the caller's and
// must outlive it.
class Reader {
public:
    Reader(std::vector<PoEntry>& entries, resources::SourceProblem& problem)
        : entries_(entries), problem_(problem) {}

    bool line(std::string_view text, size_t number) {
        number_ = number;
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
        if (text.empty()) return finish();
        // Must come before the general comment test: an obsolete line is skipped without ending
        // the current entry.
        if (text.substr(0, 2) == "#~") return true;
        if (text[0] == '#') return comment(text);
        if (text[0] == '"') return more(text);
        const size_t space = text.find(' ');
        const std::string_view keyword = text.substr(0, space);
        if (space == std::string_view::npos) return bad("'" + std::string(text) + "' has no text");
        const std::string_view rest = text.substr(space + 1);
        // Columns count from 1, so the character after the space is at space + 2: in msgid "x" the
        // space is at index 5 and the quote in column 7.
        if (keyword == "msgctxt") return start(Field::Context, rest, space + 2);
        if (keyword == "msgid") return start(Field::Id, rest, space + 2);
        // msgstr[0] is taken as the translation and has to be matched before the prefix test
        // below, which passes over the other plural forms.
        if (keyword == "msgstr" || keyword == "msgstr[0]") return start(Field::Str, rest, space + 2);
        if (keyword == "msgid_plural" || keyword.substr(0, 7) == "msgstr[")
            return start(Field::Ignored, rest, space + 2);
        return bad("'" + std::string(keyword) + "' is no keyword of a PO file");
    }
    bool finish() {
        // With no keyword read yet there is nothing to complain of, so repeated blank lines are
        // harmless.
        if (field_ != Field::None && !seen_[int(Field::Str)])
            return bad("the entry ends without its msgstr");
        if (entry_.column == 0) entry_.column = strColumn_;  // an empty translation
        if (seen_[int(Field::Id)] && !entry_.id.empty()) entries_.push_back(std::move(entry_));
        // Starts afresh after the move. Comments cut off from their entry by a blank line are
        // dropped here too.
        entry_ = PoEntry{};
        field_ = Field::None;
        seen_ = {};
        return true;
    }

private:
    enum class Field { None, Context, Id, Str, Ignored };
    std::vector<PoEntry>& entries_;
    resources::SourceProblem& problem_;
    PoEntry entry_;
    Field field_ = Field::None;
    // One flag per Field value, indexed by it; the size must grow with the enum.
    std::array<bool, 5> seen_{};
    size_t number_ = 0;
    size_t strColumn_ = 0;  // where the msgstr's own text starts

    // Returns false in every case so that callers can report and stop in one statement. The line
    // is the one being read, which for an unfinished entry is where its end was noticed.
    bool bad(std::string what, size_t column = 1) {
        problem_ = {number_, std::move(what), column};
        return false;
    }
    bool comment(std::string_view text) {
        // A comment after a msgstr belongs to the next entry, so the current one is stored before
        // the comment is kept.
        if (field_ == Field::Str && !finish()) return false;
        // Drops the two marker characters and the blank after them: "#: a.txt:3" gives "a.txt:3".
        const std::string_view body = text.size() > 2 ? text.substr(3) : std::string_view{};
        if (text.substr(0, 2) == "#.") entry_.notes.emplace_back(body);
        if (text.substr(0, 2) == "#:") entry_.references.emplace_back(body);
        if (text.substr(0, 2) == "#," && body.find("fuzzy") != std::string_view::npos)
            entry_.fuzzy = true;
        return true;
    }
    std::string* target() {
        switch (field_) {
            case Field::Context: return &entry_.context;
            case Field::Id: return &entry_.id;
            case Field::Str: return &entry_.translation;
            // Ignored fields have no target: append still checks their quoting but drops the text.
            default: return nullptr;
        }
    }
    bool append(std::string_view text, size_t column) {
        std::string why;
        const auto s = quoted(text, why);
        if (!s) return bad(why, column);
        if (std::string* t = target()) *t += *s;
        // The first piece with text sets the position. For msgstr "" followed by a line "Hello",
        // that is the second line, column 2, just inside the quote.
        if (field_ == Field::Str && entry_.column == 0 && !s->empty()) {
            entry_.line = number_;
            entry_.column = column + 1;
        }
        return true;
    }
    bool start(Field field, std::string_view rest, size_t column) {
        // Entries need no blank line between them: a msgctxt or msgid after a translation or
        // plural form closes the old entry. A msgid right after its msgctxt stays in the same one.
        if (field == Field::Context || (field == Field::Id && field_ != Field::Context))
            if (field_ == Field::Str || field_ == Field::Ignored)
                if (!finish()) return false;
        // Plural lines may repeat within an entry; the other keywords may not.
        if (seen_[int(field)] && field != Field::Ignored)
            return bad("a second " + std::string(field == Field::Context ? "msgctxt"
                                                 : field == Field::Id    ? "msgid"
                                                                         : "msgstr") +
                       " in one entry");
        if (field == Field::Str && !seen_[int(Field::Id)]) return bad("msgstr without a msgid");
        seen_[int(field)] = true;
        field_ = field;
        if (field == Field::Str) {
            entry_.line = number_;
            // 0 means no text found yet, which lets append set the position; if none comes, finish
            // falls back to strColumn_.
            entry_.column = 0;
            strColumn_ = column + 1;
        }
        return append(rest, column);
    }
    bool more(std::string_view text) {
        // Without this a stray quoted line would be dropped silently, as there is no field to add
        // it to.
        if (field_ == Field::None) return bad("a text continued outside an entry");
        return append(text, 1);
    }
};

}  // namespace

bool parsePo(std::string_view source, std::vector<PoEntry>& entries,
             resources::SourceProblem& problem) {
    // Old contents are discarded. After a failure the entries completed before the bad line
    // remain.
    entries.clear();
    Reader reader(entries, problem);
    size_t number = 0;
    for (std::string_view line : resources::sourceLines(source))
        if (!reader.line(line, ++number)) return false;
    // The last entry needs no blank line after it, so it is stored here.
    return reader.finish();
}

std::string writePot(const std::vector<PoEntry>& entries) {
    std::string out = kHeader;
    for (const PoEntry& e : entries) {
        out += "\n";
        for (const auto& note : e.notes) out += "#. " + note + "\n";
        for (const auto& reference : e.references) out += "#: " + reference + "\n";
        // Written even when the context is empty. Translations and fuzzy marks are left out, as a
        // template carries neither.
        out += field("msgctxt", e.context);
        out += field("msgid", e.id);
        out += "msgstr \"\"\n";
    }
    return out;
}

}  // namespace vmtool
