// The per-place text table of a scenario folder's templates: what each place's copy of the
// day and night templates says in place of a {key}.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "resources/text_lines.h"

namespace vmtool {

// The texts of one place's template copy, by key.
using PlaceTexts = std::map<std::string, std::string>;

// Reads templates/places.txt: "PLACE KEY TEXT" lines, PLACE a number from 0 to places - 1 or
// "*" for every place not giving its own; '#' starts a comment line. The key "place" is
// left to the caller (every place's own number). False with the problems of malformed lines.
bool parsePlaceTexts(std::string_view source, int places, std::vector<PlaceTexts>& table,
                     std::vector<resources::SourceProblem>& problems);

// A line of places.txt that gives a text: its key and where its text stands in the source.
struct PlaceTextLine {
    size_t line = 0;
    std::string_view place, key, text;  // views into the source
};
// The text lines of places.txt as parsePlaceTexts reads them, malformed ones left out.
std::vector<PlaceTextLine> placeTextLines(std::string_view source);
// True for each "{key}" of a text, the keys the places give.
bool isPlaceKey(std::string_view word);

// Replaces each {key} (a lower-case letter, then lower-case letters, digits or '_') with its
// text. A key the place lacks is a problem on its line, and stays as written.
std::string fillPlaceTexts(std::string_view source, const PlaceTexts& texts,
                           std::vector<resources::SourceProblem>& problems);

}  // namespace vmtool
