// Text of freedesktop desktop entries: value escaping, Exec quoting and file-name ids.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::desktop {

// A string or localestring value: backslash, newline, tab and carriage return escaped.
std::string escapeValue(std::string_view utf8);
// An Exec value (before escapeValue): each argument that holds a reserved character is
// quoted, with '"', '`', '$' and '\' escaped inside the quotes; '%' becomes "%%".
std::string execLine(const std::vector<std::string>& argv);
// A file-name-safe id for a menu name: ASCII letters and digits in lower case, other ASCII
// as '-', other bytes as two hex digits ("Brennholt Zezudereror" -> "brennholt-zezudereror").
std::string fileId(std::string_view utf8Name);

}  // namespace platform::desktop
