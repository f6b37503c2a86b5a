// Conversion between UTF-8 and GBK through iconv's CP936.
#include "gbk_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

namespace vmtool {

namespace {

// invalid says what an unconvertible character is, for the problem text.
bool convert(const char* to, const char* from, const char* invalid, std::string_view in,
             std::string& out, std::string& problem) {
    // Each call opens and closes its own converter, so no shift state carries over from one text
    // to the next.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        problem = std::string("no conversion from ") + from + " to " + to + " on this system";
        return false;
    }
    out.clear();
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char buffer[4096];
    bool ok = true;
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        // iconv moves inPtr and inLeft past what it converted. E2BIG means just that the 4096-byte
        // buffer is full, so the loop empties it into out and goes on.
        const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            char text[96];
            // The offset counts from 0: with 10 bytes in and 7 left, the culprit is byte 3. EINVAL
            // means that the text ends in the middle of a character.
            std::snprintf(text, sizeof text, "the character at byte %zu (0x%02X) %s",
                          in.size() - inLeft, static_cast<unsigned char>(*inPtr),
                          errno == EINVAL ? "is cut short" : invalid);
            problem = text;
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    // After a failure out still holds the text converted before the bad character; an empty input
    // succeeds with an empty out.
    return ok;
}

}  // namespace

bool utf8ToGbk(std::string_view utf8, std::string& gbk, std::string& problem) {
    return convert("CP936", "UTF-8", "is not UTF-8 or has no GBK form", utf8, gbk, problem);
}

bool gbkToUtf8(std::string_view gbk, std::string& utf8, std::string& problem) {
    return convert("UTF-8", "CP936", "is not GBK", gbk, utf8, problem);
}

}  // namespace vmtool
