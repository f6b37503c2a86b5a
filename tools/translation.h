// A translation of a scenario's texts from a PO file: what replaces each source text when the
// scenario is built, and the checks of each translated text at its PO line.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "diagnostics.h"
#include "place_texts.h"
#include "po_file.h"
#include "text_units.h"

namespace vmtool {

struct Translation {
    std::string file;  // the PO file as problems name it
    std::map<std::pair<std::string, std::string>, PoEntry> entries;  // by context and source
    bool latin = false;  // most translated characters are single-byte: pages laid out by words
};

// Reads the PO file; false with its problem.
bool readTranslation(const std::filesystem::path& po, Translation& out, Diagnostics& problems);

// What the unit's text becomes in the source: its translation (laid out by words when the
// translation is Latin, each page of a message a text line of its own); empty when the entry
// is missing, empty or fuzzy, and the source text stands.
std::string translatedSource(const Translation& t, const TextUnit& unit);
// A source file's text with every unit translated.
std::string translatedText(const Translation& t, std::string_view text,
                           const std::vector<TextUnit>& units);
// A template copy's place texts translated, looked up by the place's own line, then by "*".
PlaceTexts translatedPlaceTexts(const Translation& t, PlaceTexts texts);

struct TranslationCounts {
    size_t translated = 0, untranslated = 0, fuzzy = 0;
};
// Counts the units of the scenario by their entries and checks each translated one at its PO
// line: markers dropped or added, a text over its limit, a character without a GBK form.
TranslationCounts checkTranslation(const Translation& t, const std::vector<SourceUnits>& sources,
                                   Diagnostics& problems);

// The translation read and checked against the texts of the scenario folder or lone scene
// source; prints how many texts it translates and how many keep their source text. False
// after an error.
bool readCheckedTranslation(const std::filesystem::path& source, const std::filesystem::path& po,
                            Translation& translation, Diagnostics& problems);

}  // namespace vmtool
