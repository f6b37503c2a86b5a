// vmtool picture import and export: for every kind the exact file the game reads (size, pixel
// form, unpadded rows, the see-through black), refusals of what cannot fit, and the way back
// to PNG, as the game's own reader sees the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphics/bmp.h"
#include "graphics/bmp_form.h"
#include "graphics/picture_kinds.h"
#include "picture_convert.h"
#include "platform/host/png_reader.h"
#include "platform/png_fixtures.h"
#include "file_io.h"
#include "subcommand.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using png_fixtures::Form;

// Gives the slot for a kind alone; the file name is the same dummy for every caller.
graphics::PictureSlot slotOf(std::string_view kind) { return graphics::slotOfKind("X.BMP", kind); }

// Reads four bytes, lowest first: 00 02 00 00 gives 512. The last byte is made unsigned before the
// shift, because 0x80 or more moved up by 24 bits doesn't fit a signed int. The vector must reach
// to at + 3.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// The PNG's pixel (x, y) and the exported one agree to five bits a channel.
bool sameToFiveBits(const uint8_t* a, const uint8_t* b) {
    // The lower three bits are lost in a 16-bit picture, so 200 and 207 agree (both 25) while 207
    // and 208 do not. Alpha is not compared.
    for (int c = 0; c < 3; ++c)
        if (a[c] >> 3 != b[c] >> 3) return false;
    return true;
}

// A function that returns a value can't use ASSERT, so a PNG that fails to decode is recorded as a
// failure and an empty picture is returned, with which the caller goes on.
platform::RgbaPicture decoded(const std::vector<uint8_t>& png) {
    std::string problem;
    auto picture = platform::decodePng(png, problem);
    EXPECT_TRUE(picture) << problem;
    return picture ? *picture : platform::RgbaPicture{};
}

// Walks the game's own table of kinds, so a kind added there is covered without a change here.
// Each gets a PNG of exactly its size, is imported, has its header fields checked and is exported
// again.
TEST(PictureImportTest, EveryKindBecomesTheFileTheGameReadsAndExportsBack) {
    for (const auto& kind : graphics::kPictureKinds) {
        SCOPED_TRACE(std::string(kind.name));
        const auto slot = slotOf(kind.name);
        const auto png = png_fixtures::png(Form::Rgb8, kind.width, kind.height,
                                           png_fixtures::pattern(kind.width, kind.height));
        const auto in = decoded(png);
        vmtool::ImportedPicture out;
        std::string problem;
        ASSERT_TRUE(vmtool::importPicture(in, slot, out, problem)) << problem;
        const int bytes = static_cast<int>(kind.bytes);
        EXPECT_EQ(graphics::bmpFormProblem(out.bmp, kind.bytes), "");
        // Offset 28 holds the bits per pixel: 16 for a kind of two bytes and 24 for one of three.
        EXPECT_EQ(out.bmp[28], bytes * 8);
        EXPECT_EQ(le32(out.bmp, 18), static_cast<uint32_t>(kind.width));
        EXPECT_EQ(le32(out.bmp, 22), static_cast<uint32_t>(kind.height));
        // The exact size shows that rows carry no padding: a 512x320 picture of two bytes a pixel
        // must come to 54 + 327680 = 327734 bytes.
        EXPECT_EQ(out.bmp.size(), 54u + static_cast<size_t>(kind.width) * kind.height * bytes);
        EXPECT_FALSE(out.placed);
        // The game's reader takes the file, and the way back gives the PNG's pixels.
        platform::RgbaPicture back;
        ASSERT_TRUE(vmtool::exportPicture(out.bmp, slot, back, problem)) << problem;
        ASSERT_EQ(back.width, kind.width);
        ASSERT_EQ(back.height, kind.height);
        int differing = 0;
        for (size_t i = 0; i < in.rgba.size(); i += 4) {
            // The OR of the channels is below 8 only if each of them is, so (7, 7, 7) counts as
            // black. A keyed kind moves such pixels to another colour on import, so they are left
            // out of the comparison; in the other kinds they must match too.
            const bool black = (in.rgba[i] | in.rgba[i + 1] | in.rgba[i + 2]) >> 3 == 0;
            if (!(kind.keyed && black)) differing += !sameToFiveBits(&in.rgba[i], &back.rgba[i]);
        }
        EXPECT_EQ(differing, 0);
    }
}

// One import with its outcome. An empty refusal means that the import must succeed and the counts
// after it apply; otherwise they are not looked at.
struct Case {
    const char* name;
    std::string_view kind;
    Form form;
    int width, height;
    // 0 leaves the picture opaque; n makes one pixel in n transparent, beginning with the first,
    // so the count rounds up.
    int transparentEvery;
    // What must come of it: refused with this text, or the counts of an import.
    const char* refusal;
    // keyPixels counts the see-through pixels of the result, including the part of the slot that a
    // small picture leaves free. blackened counts the transparent pixels of a kind that has no
    // key.
    int keyPixels, blackened;
    bool placed;
};

TEST(PictureImportTest, AlphaOddWidthsPalettesDepthsAndSizesAreHandledAsTheKindNeeds) {
    // The counts follow from the sizes. Every 7th of 196608 pixels gives 28087 keys; a 301x200
    // picture in a 512x384 slot leaves 196608 - 60200 = 136408; the 16x16 icon has 64 transparent
    // pixels and 768 free ones around it.
    const Case cases[] = {
        {"keyed PNG with alpha: transparent becomes the key", "cg", Form::Rgba8, 512, 384, 7, "",
         (512 * 384 + 6) / 7, 0, false},
        {"opaque kind with alpha: transparent is drawn black", "bg", Form::Rgba8, 512, 320, 5, "",
         0, (512 * 320 + 4) / 5, false},
        {"odd width of an own-size kind: rows stay unpadded", "area", Form::Rgb8, 255, 127, 0, "",
         0, 0, false},
        {"smaller than its slot: placed on the lower edge", "cg", Form::Rgb8, 301, 200, 0, "",
         512 * 384 - 301 * 200, 0, true},
        {"too wide", "bg", Form::Rgb8, 513, 320, 0, "larger than the 512x320 a bg picture", 0, 0,
         false},
        {"too tall for an own-size kind", "area", Form::Rgb8, 100, 129, 0,
         "larger than the 256x128 a area picture", 0, 0, false},
        {"a marker over the mask's buffer", "marker", Form::Rgb8, 32, 17, 0,
         "a marker picture holds at most 512 pixels", 0, 0, false},
        {"palette PNG with transparency", "icon", Form::Palette, 16, 16, 4, "", 64 + 1024 - 256, 0,
         true},
        {"16-bit PNG", "event", Form::Rgba16, 640, 480, 0, "", 0, 0, false},
        {"16-bit grey and alpha, keyed", "icon", Form::GrayAlpha16, 32, 32, 2, "", 512, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rgba = png_fixtures::pattern(c.width, c.height, c.transparentEvery);
        const auto in = decoded(png_fixtures::png(c.form, c.width, c.height, rgba));
        const auto slot = slotOf(c.kind);
        vmtool::ImportedPicture out;
        std::string problem;
        const bool imported = vmtool::importPicture(in, slot, out, problem);
        if (*c.refusal) {
            EXPECT_FALSE(imported);
            EXPECT_NE(problem.find(c.refusal), std::string::npos) << problem;
            // A refused import has no file to examine, so the checks below are skipped.
            continue;
        }
        ASSERT_TRUE(imported) << problem;
        EXPECT_EQ(out.keyPixels, c.keyPixels);
        EXPECT_EQ(out.blackened, c.blackened);
        EXPECT_EQ(out.placed, c.placed);
        EXPECT_EQ(graphics::bmpFormProblem(out.bmp, slot.kind->bytes), "");
        // The factor 2 is right for each accepted case, as they all use 16-bit kinds. The size
        // comes from the result, since a kind with its own size keeps that of the PNG.
        EXPECT_EQ(out.bmp.size(), 54u + static_cast<size_t>(out.width) * out.height * 2);
        platform::RgbaPicture back;
        ASSERT_TRUE(vmtool::exportPicture(out.bmp, slot, back, problem)) << problem;
        // Every drawn pixel of the PNG comes back where it was placed, to five bits; every
        // transparent one comes back see-through (keyed) or black.
        const int left = (out.width - in.width) / 2, top = out.height - in.height;
        // The offsets centre the PNG across and set it on the lower edge: 301x200 in 512x384
        // starts at column 105 and row 184. A picture that fills its slot has both at 0.
        int wrong = 0;
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x) {
                const uint8_t* p = &in.rgba[(static_cast<size_t>(y) * in.width + x) * 4];
                const uint8_t* q =
                    &back.rgba[(static_cast<size_t>(y + top) * out.width + x + left) * 4];
                // Alpha below 128 counts as transparent. In a keyed kind the pixel must come back
                // with alpha 0, in an opaque one with black channels whatever its alpha. Drawn
                // pixels too dark for five bits are not judged here.
                if (p[3] < 128)
                    wrong += slot.keyed ? q[3] != 0 : (q[0] | q[1] | q[2]) != 0;
                else if ((p[0] | p[1] | p[2]) >> 3 != 0)
                    wrong += !sameToFiveBits(p, q) || q[3] != 255;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PictureImportTest, BlackInAKeyedPictureMovesToItsNearestOtherColour) {
    // Black, a grey too dark for five bits, a red, and a dark red that rounds to black.
    platform::RgbaPicture in{4, 1, {0, 0, 0, 255, 7, 7, 7, 255, 200, 3, 3, 255, 6, 1, 0, 255}};
    vmtool::ImportedPicture out;
    std::string problem;
    ASSERT_TRUE(vmtool::importPicture(in, slotOf("area"), out, problem)) << problem;
    // Pixels 0, 1 and 3 would each become 0, the see-through value, and have to move. The red one
    // has 200 >> 3 = 25 and stays.
    EXPECT_EQ(out.movedOffKey, 3);
    std::string why;
    const auto picture = graphics::parseBmp(out.bmp, graphics::PixelBytes::Sixteen,
                                            graphics::kWorkImageTarget, why);
    ASSERT_TRUE(picture) << why;
    std::vector<uint16_t> pixels(4);
    graphics::copyPixels16(*picture, pixels);
    // Black and the grey favour no channel and take the lowest blue step, 0x0001. The dark red (6,
    // 1, 0) goes one step up in red, 1 << 10, so it keeps its hue.
    EXPECT_EQ(pixels, (std::vector<uint16_t>{0x0001, 0x0001, 25 << 10, 1 << 10}));
}

struct CommandRun {
    int status;
    std::string err;
};

// Runs the command with both output streams captured. The standard output is fetched only to end
// its capture, which must happen before the next call can start one.
CommandRun vmtoolPicture(const std::vector<std::string>& args) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int status = vmtool::runPicture(args);
    testing::internal::GetCapturedStdout();
    return {status, testing::internal::GetCapturedStderr()};
}

// The folder must exist, as the stream doesn't create it. The temporary stream is closed at the
// end of the statement, so the command run next finds the whole file.
void writeBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(PictureImportTest, TheCommandTakesKindAndSizeFromTheTablesAndRefusesWhatDisagrees) {
    const fs::path root = testing_support::makeScratchFolder("picture");
    writeBytes(root / "bg.png", png_fixtures::png(Form::Rgb8, 512, 320, png_fixtures::pattern(512, 320)));
    writeBytes(root / "small.png", png_fixtures::png(Form::Rgba8, 20, 10, png_fixtures::pattern(20, 10, 3)));
    const auto at = [&](const char* name) { return (root / name).string(); };
    // The rows run in order in one folder, and later ones depend on earlier ones: the import of
    // BG_A00As.BMP and its export both read the file that the first row wrote.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err;  // a part of standard error
    } cases[] = {
        {{"import", at("bg.png"), at("BG_A00As.BMP")}, 0, ""},
        {{"import", at("bg.png"), at("bg_a00as.bmp"), "--kind", "bg"}, 0, ""},
        {{"import", at("bg.png"), at("CH_A000X.BMP"), "--kind", "bg"}, 1,
         "CH_A000X.BMP is a cg picture in the game's tables, not a bg picture"},
        {{"import", at("bg.png"), at("mine.bmp")}, 1,
         "no table of the game names mine.bmp: give its kind with --kind"},
        {{"import", at("bg.png"), at("mine.bmp"), "--kind", "portrait"}, 1, "--kind takes one of"},
        {{"import", at("bg.png"), at("EA1_07X.BMP")}, 0, ""},
        {{"import", at("small.png"), at("ch3_icn1.bmp")}, 0,
         "placed on the lower edge of the 32x32 icon picture"},
        {{"import", at("missing.png"), at("mine.bmp"), "--kind", "bg"}, 1, "missing.png"},
        {{"import", at("BG_A00As.BMP"), at("again.bmp"), "--kind", "bg"}, 0, ""},
        {{"export", at("BG_A00As.BMP"), at("back.png")}, 0, ""},
    };
    for (const auto& c : cases) {
        // Every row needs at least three arguments, because the trace reads the second and the
        // third.
        SCOPED_TRACE(c.args[1] + " " + c.args[2]);
        const CommandRun run = vmtoolPicture(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        // An empty text is found in any string, so for those rows only the status decides.
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    // A BMP of the game imports to the same bytes, and the export reads as the PNG did.
    std::vector<uint8_t> first, again, problemBytes;
    std::string problem;
    ASSERT_TRUE(vmtool::readFile(at("BG_A00As.BMP"), first, problem));
    ASSERT_TRUE(vmtool::readFile(at("again.bmp"), again, problem));
    // A file already in the game's form must pass through the import unchanged, byte for byte.
    EXPECT_EQ(first, again);
    ASSERT_TRUE(vmtool::readFile(at("back.png"), problemBytes, problem));
    const auto back = decoded(problemBytes);
    const auto in = png_fixtures::pattern(512, 320);
    // Equal sizes must be certain before the loop indexes both pictures by the same offset. Black
    // pixels are compared as well, because a background has no key.
    ASSERT_EQ(back.rgba.size(), in.size());
    for (size_t i = 0; i < in.size(); i += 4) ASSERT_TRUE(sameToFiveBits(&in[i], &back.rgba[i])) << i;
    fs::remove_all(root);
}

// The PNG names are in lower case while the results must carry the spelling of the game's tables:
// bg_a00as.png becomes BG_A00As.BMP. The command has to create the out folder itself.
TEST(PictureImportTest, TheFolderFormConvertsEveryPictureUnderItsTableName) {
    const fs::path root = testing_support::makeScratchFolder("picture_folder");
    fs::create_directories(root / "in");
    writeBytes(root / "in" / "bg_a00as.png",
               png_fixtures::png(Form::Rgb8, 512, 320, png_fixtures::pattern(512, 320)));
    writeBytes(root / "in" / "ch_b001x.png",
               png_fixtures::png(Form::Rgba8, 512, 384, png_fixtures::pattern(512, 384, 2)));
    writeBytes(root / "in" / "huge.png",
               png_fixtures::png(Form::Rgb8, 700, 10, png_fixtures::pattern(700, 10)));
    const CommandRun run = vmtoolPicture({"import", (root / "in").string(), (root / "out").string()});
    // One file that can't be converted makes the status 1 but must not stop the others, so both
    // good pictures are still expected in the out folder.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("huge.png: error: no table of the game names huge.bmp"),
              std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(root / "out" / "BG_A00As.BMP"));
    EXPECT_TRUE(fs::exists(root / "out" / "CH_B001X.BMP"));
    EXPECT_FALSE(fs::exists(root / "out" / "huge.bmp"));
    fs::remove_all(root);
}

}  // namespace
