// Applies a PO translation to a scenario's sources and checks each translated text.
#include "translation.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "file_io.h"
#include "latin_layout.h"
#include "msgwin/message_window.h"
#include "resources/message_text.h"
#include "scene_lint.h"
#include "script/script_assembler.h"
#include "source_text.h"

namespace vmtool {

namespace {

// Null means that the source text stays: there is no entry, its translation is empty or it is
// marked fuzzy. Context and text must both match exactly, so an entry made for an earlier wording
// is not used.
const PoEntry* usable(const Translation& t, const std::string& context, const std::string& id) {
    const auto it = t.entries.find({context, id});
    if (it == t.entries.end() || it->second.translation.empty() || it->second.fuzzy)
        return nullptr;
    return &it->second;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}

// The message text lines a page's translation becomes.
std::vector<std::string> pageLines(const Translation& t, const std::string& text) {
    std::vector<std::string> lines;
    // Latin text is laid out by words first, which can turn one page's translation into several
    // lines. Each line is then written in the message text's own form.
    const std::string laid = t.latin ? layOutLatin(text) : text;
    for (auto line : resources::splitOn(laid, '\n'))
        lines.push_back(resources::textLineSource(line));
    return lines;
}

// An inline text's translation as its quotes hold it: laid out by words when Latin, with its
// page ends written "\n" and its quotes "\"" (either may be written as they are).
std::string inlineSource(const Translation& t, std::string_view text) {
    // Works in two steps: escapes become the real characters, so that layOutLatin sees page ends
    // and quotes as they are, and afterwards they are escaped again. Text written with bare
    // newlines or quotes thus ends up the same as text written with escapes.
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\\n" || text.substr(i, 2) == "\\\"") {
            plain += text[++i] == 'n' ? '\n' : '"';
        } else {
            // A doubled backslash is copied as a pair, so its second half cannot begin an escape.
            // Two backslashes and an "n" stay these three characters and do not become a page end.
            if (text.substr(i, 2) == "\\\\") plain += text[i++];
            plain += text[i];
        }
    }
    std::string quoted;
    for (char c : t.latin ? layOutLatin(plain) : plain)
        quoted += c == '\n' ? "\\n" : c == '"' ? "\\\"" : std::string(1, c);
    return quoted;
}

// The GBK pages of a text in its source form, read by the source's own reader.
std::optional<std::vector<std::string>> gbkPages(TextKind kind, const std::vector<std::string>& lines) {
    std::vector<std::string> pages;
    if (kind == TextKind::Page) {
        resources::MessageSources messages;
        resources::SourceProblem problem;
        // The added header makes the lines message 0 of a small message text, which is then looked
        // up by that number.
        if (!resources::parseMessages("@@ 0\n" + joined(lines), messages, problem))
            return std::nullopt;
        for (auto page : resources::splitOn(messages[0].gbk, '\n')) pages.emplace_back(page);
        return pages;
    }
    // Items and inline texts are both wrapped in a .text statement and assembled, so they must
    // already be in the form their quotes hold.
    const script::Assembly a = script::assembleScript(".text \"" + joined(lines) + "\"\n");
    if (!a.errors.empty()) return std::nullopt;
    // Reads the assembled bytes as a C string, up to the first zero byte.
    const std::string gbk(reinterpret_cast<const char*>(a.bytes.data()));
    for (auto page : resources::splitOn(gbk, '\n')) pages.emplace_back(page);
    return pages;
}

// The tallest page decides; without pages the result is 0, which the caller raises to 1 where it
// serves as a limit.
size_t mostLines(const std::vector<std::string>& pages) {
    size_t most = 0;
    for (const auto& page : pages) most = std::max(most, windowLines(page));
    return most;
}

// Checks one translated entry against its source text and reports at the entry's place in the PO
// file. It keeps references only, so it must not outlive its arguments; checkTranslation creates
// and runs it in one statement.
class EntryCheck {
public:
    EntryCheck(const Translation& t, const TextUnit& unit, const PoEntry& entry, Diagnostics& out)
        : t_(t), unit_(unit), entry_(entry), out_(out) {}

    void run() {
        markers();
        // The width and line checks measure GBK bytes, so they are left out when the text cannot
        // be written in GBK. The marker comparison needs no conversion and comes first.
        if (!gbk()) return;
        if (unit_.kind == TextKind::Item) item();
        if (unit_.kind == TextKind::Page || unit_.kind == TextKind::Inline) pages();
        if ((unit_.kind == TextKind::Item || unit_.kind == TextKind::Place) &&
            entry_.translation.find('\n') != std::string::npos)
            add("the translation holds a line break, and this text is one line");
    }

private:
    const Translation& t_;
    const TextUnit& unit_;
    const PoEntry& entry_;
    Diagnostics& out_;

    void add(std::string what, size_t column = 0) {
        // Column 0 means that no closer place is known, and the entry's own column is used.
        out_.push_back({t_.file, entry_.line, std::move(what), column ? column : entry_.column});
    }
    void markers() {
        auto source = markersOf(unit_.id), translated = markersOf(entry_.translation);
        for (const auto& m : source) {
            const auto found = std::find(translated.begin(), translated.end(), m);
            if (found == translated.end())
                add("the translation drops the marker " + m + " of its source text");
            else
                translated.erase(found);
        }
        for (const auto& m : translated)
            add("the translation adds the marker " + m + ", which its source text does not have");
    }
    bool gbk() {
        size_t line = 0;
        for (auto part : resources::splitOn(entry_.translation, '\n')) {
            if (const auto p = resources::gbkProblem(part, ++line)) {
                // The problem's column counts from 1 within its line. On the first line it is
                // added to the entry's: entry column 10 and problem column 3 give 12. Later lines
                // fall back to the entry's column.
                add("the translation: " + p->what, line == 1 ? entry_.column + p->column - 1 : 0);
                return false;
            }
        }
        return true;
    }
    // Pages and inline texts go through the same conversions as in translatedSource, so the checks
    // measure what would be written to the file.
    std::vector<std::string> lines() const {
        if (unit_.kind == TextKind::Page) return pageLines(t_, entry_.translation);
        if (unit_.kind == TextKind::Inline) return {inlineSource(t_, entry_.translation)};
        return {entry_.translation};
    }
    void item() {
        const auto source = gbkPages(TextKind::Item, {unit_.id});
        const auto translated = gbkPages(TextKind::Item, lines());
        if (!source || !translated) return;
        // A source item that is itself wider than the list sets the limit: with a source of 12
        // columns a translation may take 12, but not 13.
        const size_t limit = std::max(size_t(kMenuItemColumns), source->front().size());
        const size_t columns = translated->front().size();
        if (columns > limit)
            add("the menu item is " + std::to_string(columns) +
                " columns wide, and the menu list shows " + std::to_string(kMenuItemColumns) +
                " (five Chinese characters)");
    }
    void pages() {
        const std::vector<std::string> written = lines();
        const auto source = gbkPages(unit_.kind, {unit_.id});
        const auto translated = gbkPages(unit_.kind, written);
        if (!source || !translated) return;
        for (const auto& page : *translated) {
            Diagnostics found;
            checkPage(t_.file, entry_.line, page, false, found);
            for (auto& d : found)
                if (d.severity == Severity::Error) {
                    d.column = entry_.column;
                    out_.push_back(std::move(d));
                }
        }
        // Latin text may use all the lines of the window. Other text may be as tall as its
        // source's tallest page and no taller: if that has 2 lines, a translation with 3 is
        // reported.
        const size_t limit =
            t_.latin ? size_t(msgwin::kWindowLines)
                                                     : std::max<size_t>(1, mostLines(*source));
        const size_t taken = mostLines(*translated);
        if (taken > limit)
            add("the translation takes " + std::to_string(taken) +
                " lines of the message window on a page, and " + std::to_string(limit) +
                " fit: a line has 32 columns (16 Chinese characters, 32 Latin letters)");
    }
};

}  // namespace

bool readTranslation(const std::filesystem::path& po, Translation& out, Diagnostics& problems) {
    // Clears what an earlier call left and sets the file name at once, since the diagnostics below
    // already use it.
    out = Translation{};
    out.file = po.string();
    std::string text;
    Diagnostic d;
    if (!readSourceFile(po.string(), text, d)) {
        problems.push_back(std::move(d));
        return false;
    }
    std::vector<PoEntry> entries;
    resources::SourceProblem p;
    if (!parsePo(text, entries, p)) {
        problems.push_back({out.file, p.line, p.what, p.column});
        return false;
    }
    std::string translated;
    for (auto& e : entries) {
        // Has to come before the move below, which may empty the entry. Fuzzy translations are
        // left out because they are not applied.
        if (!e.fuzzy) translated += e.translation;
        // The key is built from copies before the entry is moved. When a context and text occur
        // twice, the first entry stays.
        out.entries.try_emplace({e.context, e.id}, std::move(e));
    }
    // Decided once from all usable translations together, so every text of the file is laid out in
    // the same way, even a short one that would look different by itself.
    out.latin = mostlySingleByte(translated);
    return true;
}

// An empty result tells the caller to keep the source text, as translatedText does.
std::string translatedSource(const Translation& t, const TextUnit& unit) {
    const PoEntry* e = usable(t, unit.context, unit.id);
    if (!e) return {};
    std::string text = e->translation;
    switch (unit.kind) {
        case TextKind::Page: return joined(pageLines(t, text));
        case TextKind::Inline: return inlineSource(t, text);
        // Items and place texts are a single line in their files, so a line break becomes a blank.
        default: std::replace(text.begin(), text.end(), '\n', ' '); return text;
    }
}

// The units must have been cut from this same text and be in rising order. Where there is no
// usable translation the original bytes are put back, escapes included, so that part of the file
// does not change.
std::string translatedText(const Translation& t, std::string_view text,
                           const std::vector<TextUnit>& units) {
    return replaced(text, units, [&](const TextUnit& u) {
        const std::string s = translatedSource(t, u);
        return s.empty() ? std::string(text.substr(u.offset, u.length)) : s;
    });
}

// Each text is looked up first under its own place, then under "*", and stays as it is when
// neither has a usable entry. The value of "place" names the place for the lookup, so it is passed
// over and never translated.
PlaceTexts translatedPlaceTexts(const Translation& t, PlaceTexts texts) {
    const auto place = texts.find("place");
    for (auto& [key, text] : texts) {
        if (key == "place") continue;
        for (const std::string& who : {place == texts.end() ? std::string("*") : place->second,
                                       std::string("*")})
            if (const PoEntry* e = usable(t, "places " + who + " " + key, text)) {
                text = e->translation;
                break;
            }
    }
    return texts;
}

TranslationCounts checkTranslation(const Translation& t, const std::vector<SourceUnits>& sources,
                                   Diagnostics& problems) {
    TranslationCounts counts;
    for (const auto& source : sources)
        for (const TextUnit& unit : source.units) {
            const auto it = t.entries.find({unit.context, unit.id});
            // The empty test comes before the fuzzy one, so an entry that is both counts as
            // untranslated. Only entries that will really be applied are checked.
            if (it == t.entries.end() || it->second.translation.empty()) {
                ++counts.untranslated;
            } else if (it->second.fuzzy) {
                ++counts.fuzzy;
            } else {
                ++counts.translated;
                EntryCheck(t, unit, it->second, problems).run();
            }
        }
    return counts;
}

bool readCheckedTranslation(const std::filesystem::path& source, const std::filesystem::path& po,
                            Translation& translation, Diagnostics& problems) {
    std::vector<SourceUnits> units;
    // The sources are read only when the PO file could be, and nothing is counted unless both
    // succeed.
    if (!readTranslation(po, translation, problems) || !collectTexts(source, units, problems))
        return false;
    const TranslationCounts counts = checkTranslation(translation, units, problems);
    // The counts are printed even when the checks found errors; the return value then still stops
    // the caller from writing.
    std::printf("%s: translated %zu, untranslated %zu, fuzzy %zu (untranslated and fuzzy texts "
                "keep their source text)\n",
                translation.file.c_str(), counts.translated, counts.untranslated, counts.fuzzy);
    return !hasError(problems);
}

}  // namespace vmtool
