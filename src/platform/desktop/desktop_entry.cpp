// Escaping rules of the desktop entry format, kept apart from the files that use them.
#include "platform/desktop/desktop_entry.h"

namespace platform::desktop {

// Every byte compared here is ASCII, and UTF-8 uses no ASCII byte inside a longer sequence, so
// multi-byte characters pass through untouched.
std::string escapeValue(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string execLine(const std::vector<std::string>& argv) {
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`=";
    std::string line;
    for (const auto& arg : argv) {
        if (!line.empty()) line += ' ';
        // An empty argument needs its quotes, or it would vanish between two blanks.
        const bool quote = arg.empty() || arg.find_first_of(kReserved) != std::string::npos;
        if (quote) line += '"';
        for (char c : arg) {
            // These escapes serve the Exec quoting only. addItem passes the result through
            // escapeValue, which doubles each backslash again: a$b becomes "a\$b" here and "a\\$b"
            // in the file.
            if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) line += '\\';
            line += c;
            if (c == '%') line += '%';
        }
        if (quote) line += '"';
    }
    return line;
}

std::string fileId(std::string_view utf8Name) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char c : utf8Name) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            id += char(c);
        } else if (c >= 'A' && c <= 'Z') {
            id += char(c - 'A' + 'a');
        } else if (c >= 0x80) {
            // The hex digits keep the id plain ASCII: the bytes C3 A9 give "c3a9".
            id += kHex[c >> 4];
            id += kHex[c & 15];
        } else if (!id.empty() && id.back() != '-') {
            id += '-';
        }
    }
    while (!id.empty() && id.back() == '-') id.pop_back();
    return id.empty() ? "item" : id;
}

}  // namespace platform::desktop
