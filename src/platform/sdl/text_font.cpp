// The game's font: found by name through fontconfig, opened with SDL_ttf, and its glyphs
// rendered once each into solid cell masks.
#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/host/gbk_text.h"
#include "platform/gdi_text.h"
#include "platform/platform.h"
#include "platform/text_glyphs.h"

namespace platform {
namespace {

constexpr const char* kFontFamily = "AR PL UMing CN";
constexpr const char* kDebianFontFile = "/usr/share/fonts/truetype/arphic/uming.ttc";
// Size 30 gives ascent 27 + descent 4 + 1 = the 32-pixel cell the game's font had.
constexpr int kFontPointSize = 30;
// The game's font was a bitmap font: a pixel is either drawn or not. Anti-aliased coverage
// of at least half a pixel counts as drawn.
constexpr int kCoverageThreshold = 128;

struct FontState {
    TTF_Font* font = nullptr;
    // The font file mapped into memory while the font is open; null when it is read as a file.
    void* mapped = nullptr;
    size_t mappedBytes = 0;
    std::unordered_map<uint16_t, Glyph> glyphs;  // key: byte, or lead << 8 | trail
};

FontState& fontState() {
    static FontState instance;
    return instance;
}

struct FontLocation {
    std::string file;
    int index = 0;
};

// fontconfig answers every query with some font; only the family asked for will do.
std::optional<FontLocation> findFontByName(const char* family) {
    if (!FcInit()) return std::nullopt;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pattern) return std::nullopt;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FontLocation> found;
    FcChar8* value = nullptr;
    bool sameFamily = false;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        sameFamily = sameFamily || std::strcmp(reinterpret_cast<const char*>(value), family) == 0;
    if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch) {
        found = FontLocation{reinterpret_cast<const char*>(value), 0};
        FcPatternGetInteger(match, FC_INDEX, 0, &found->index);
    }
    FcPatternDestroy(match);
    return found;
}

// FreeType reads a glyph's outline in many small seeks and reads; through the file each of
// them is a system call, and a glyph not seen before cost twice as much, which showed as
// the worst frame of a new page. From a mapping of the file they are plain copies.
TTF_Font* openFont(const FontLocation& location) {
    auto& s = fontState();
    const int fd = open(location.file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size <= INT_MAX) {
        const auto bytes = static_cast<size_t>(info.st_size);
        void* mapped = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, fd, 0);
        SDL_RWops* memory =
            mapped == MAP_FAILED ? nullptr : SDL_RWFromConstMem(mapped, static_cast<int>(bytes));
        TTF_Font* font =
            memory ? TTF_OpenFontIndexRW(memory, 1, kFontPointSize, location.index) : nullptr;
        if (font) {
            close(fd);
            s.mapped = mapped;
            s.mappedBytes = bytes;
            return font;
        }
        if (mapped != MAP_FAILED) munmap(mapped, bytes);
    }
    if (fd >= 0) close(fd);
    return TTF_OpenFontIndex(location.file.c_str(), kFontPointSize, location.index);
}

bool isControlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }

Glyph renderGlyph(TTF_Font* font, std::string_view gbk) {
    Glyph glyph;
    glyph.columns = int(gbk.size());
    if (gbk.size() == 1 && isControlByte(static_cast<unsigned char>(gbk[0]))) return glyph;
    // A code the code page has no character for is shown as '?' in its cell.
    const std::string utf8 = gameTextToUtf8(gbk);
    SDL_Surface* surface = TTF_RenderUTF8_Shaded(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                 SDL_Color{0, 0, 0, 255});
    if (!surface) return glyph;
    const int cellWidth = kColumnWidth * glyph.columns;
    // The font's glyphs are a little narrower than the cells: centre them.
    const int offset = surface->w < cellWidth ? (cellWidth - surface->w) / 2 : 0;
    const SDL_Palette* palette = surface->format->palette;
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    for (int r = 0; r < surface->h && r < kGlyphRows; ++r) {
        for (int x = 0; x < surface->w && offset + x < cellWidth; ++x) {
            uint8_t index = pixels[r * surface->pitch + x];
            int coverage = palette && index < palette->ncolors ? palette->colors[index].r : index;
            if (coverage >= kCoverageThreshold) glyph.rows[size_t(r)] |= 1u << (offset + x);
        }
    }
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace

std::string loadGameFont(const std::string& fontFile) {
    unloadGameFont();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        trace("font: cannot start the font renderer (%s); text is not drawn", TTF_GetError());
        return {};
    }
    FontLocation location{fontFile, 0};
    if (fontFile.empty()) {
        if (auto found = findFontByName(kFontFamily)) {
            location = *found;
        } else if (access(kDebianFontFile, R_OK) == 0) {
            location.file = kDebianFontFile;
        } else {
            trace(
                "font: \"%s\" is neither known to fontconfig nor at %s (package "
                "fonts-arphic-uming, or --font FILE); text is not drawn",
                kFontFamily, kDebianFontFile);
            return {};
        }
    }
    TTF_Font* font = openFont(location);
    if (!font) {
        std::string problem = location.file + ": cannot open the font (" + TTF_GetError() + ")";
        if (!fontFile.empty()) return problem;
        trace("font: %s; text is not drawn", problem.c_str());
        return {};
    }
    fontState().font = font;
    return {};
}

bool gameFontLoaded() { return fontState().font != nullptr; }

void unloadGameFont() {
    auto& s = fontState();
    if (s.font) TTF_CloseFont(s.font);
    s.font = nullptr;
    if (s.mapped) munmap(s.mapped, s.mappedBytes);
    s.mapped = nullptr;
    s.mappedBytes = 0;
    s.glyphs.clear();
}

const Glyph* glyphFor(std::string_view gbkCharacter) {
    auto& s = fontState();
    if (!s.font || gbkCharacter.empty() || gbkCharacter.size() > 2) return nullptr;
    uint16_t key = static_cast<unsigned char>(gbkCharacter[0]);
    if (gbkCharacter.size() == 2)
        key = uint16_t(key << 8 | static_cast<unsigned char>(gbkCharacter[1]));
    auto it = s.glyphs.find(key);
    if (it == s.glyphs.end()) it = s.glyphs.emplace(key, renderGlyph(s.font, gbkCharacter)).first;
    return &it->second;
}

}  // namespace platform
