// The voiced lines of a message text: each "@P(g,nnn)" marker and the words that follow it,
// which the scenario build speaks into the voice file the marker plays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resources/text_lines.h"

namespace vmtool {

struct VoiceLine {
    size_t line = 0;   // of the message text
    int group = 0;     // the voice group, 0 for the marker's 'A'
    std::string file;  // the voice file the game plays, "MS105.WAV"
    std::string text;  // UTF-8: what follows the marker up to the next marker or line end
};

// Every voice marker of a message text in UTF-8 that names a voice the game can play; a
// marker with no words after it is a problem on its line. Markers naming no voice are left
// to the scene checks' marker rule, which reports them.
std::vector<VoiceLine> voiceLinesOf(std::string_view messageText,
                                    std::vector<resources::SourceProblem>& problems);

}  // namespace vmtool
