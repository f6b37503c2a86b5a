// Lays a page of Latin text out for the message window: whole words on each line, three
// lines a page, every marker on the window's two-byte steps.
#pragma once

#include <string>
#include <string_view>

namespace vmtool {

// True when most characters of the text (markers left out) are single-byte ones.
bool mostlySingleByte(std::string_view text);

// The page as message text lines (joined by line feeds, each a page of the window): words
// that do not fit the 32 columns of a line move to the next one, whose start the window is
// made to wrap to by padding the line with ideographic spaces; a fourth line starts a new
// page; a blank keeps the bytes before each marker and each page end even. Line feeds of
// the text start pages of their own.
std::string layOutLatin(std::string_view page);

}  // namespace vmtool
