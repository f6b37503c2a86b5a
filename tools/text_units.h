// The texts a player reads in a scenario's sources, each where it stands in its file: what a
// translation template lists and a translation replaces.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"

namespace vmtool {

enum class TextKind { Page, Item, Inline, Place };

struct TextUnit {
    TextKind kind = TextKind::Page;
    std::string context;   // "SA003C message 5 page 2": the scene or template and the number
    std::string id;        // the text as written (a page without its line's escape backslash)
    size_t line = 0;       // in its source file
    size_t offset = 0, length = 0;  // the bytes of the file's text it replaces
};

// The pages of a message text: one unit per text line that shows something.
std::vector<TextUnit> messageUnits(const std::string& scene, std::string_view text);
// A script's menu items and inline texts, each the contents of its quotes as written.
std::vector<TextUnit> scriptUnits(const std::string& scene, std::string_view text);
// The texts of templates/places.txt whose keys a template's message text shows.
std::vector<TextUnit> placeUnits(std::string_view text, const std::vector<std::string>& shown);

// The markers a translation must keep, in order: @Name(...), {key} and ~.
std::vector<std::string> markersOf(std::string_view text);

// One source file's units, with its path as a reference names it.
struct SourceUnits {
    std::string reference;  // relative to the scenario folder: "scenes/SA003C.txt"
    std::vector<TextUnit> units;
};
// Every text a player reads in the scenario folder, file by file in name order. False with
// the problems of a folder whose files cannot be read.
bool collectTexts(const std::filesystem::path& root, std::vector<SourceUnits>& out,
                  Diagnostics& problems);

// The file's text with each unit replaced by what replace gives for it.
template <typename Replace>
std::string replaced(std::string_view text, const std::vector<TextUnit>& units, Replace replace) {
    std::string out;
    size_t at = 0;
    for (const TextUnit& u : units) {
        out.append(text.substr(at, u.offset - at));
        out += replace(u);
        at = u.offset + u.length;
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace vmtool
