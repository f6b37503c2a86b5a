// vmtool check MEDIUM: the demo medium's pictures pass; each way a picture can be wrong for
// the game, put into a copy of it, is named once, on that file, with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "diagnostics.h"
#include "picture_check.h"
#include "platform/png_fixtures.h"
#include "subcommand.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A medium whose files are links to the demo medium's, so that a case replaces one of them.
class LinkedMedium {
public:
    // The iterator yields a folder before its contents, so the folder exists when links are made
    // in it. The link targets are the iterated paths, so VM_DEMO_MEDIUM has to be absolute: a
    // relative target would be resolved from the link's own folder.
    LinkedMedium() : root_(testing_support::makeScratchFolder("medium_check")) {
        for (const auto& entry : fs::recursive_directory_iterator(VM_DEMO_MEDIUM)) {
            const fs::path to = root_ / fs::relative(entry.path(), VM_DEMO_MEDIUM);
            if (entry.is_directory())
                fs::create_directories(to);
            else
                fs::create_symlink(entry.path(), to);
        }
    }
    // remove_all deletes the links themselves and doesn't follow them, so the demo medium stays
    // whole.
    ~LinkedMedium() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }
    // The link must go before anything is written. Opening it for output would write through it
    // into the demo medium that the other tests share.
    void replace(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        fs::remove(root_ / relative);
        if (bytes.empty()) return;
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the check reads it.
        std::ofstream(root_ / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    fs::path root_;
};

// Writes v with its lowest byte first, as BMP headers store numbers: 0x07E0 becomes E0 07 00 00.
// The vector must already reach to at + 3.
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A full BMP header (the form fields too) over pixel bytes, rows padded when asked.
std::vector<uint8_t> bmp(int width, int height, int bits, uint32_t compression = 0,
                         bool paddedRows = false, uint32_t headerBytes = 40) {
    const size_t row = static_cast<size_t>(width) * (bits / 8);
    // Rounds up to a multiple of 4: a 255-pixel row of 16 bits has 510 bytes and takes 512 when
    // padded.
    const size_t stride = paddedRows ? (row + 3) & ~size_t{3} : row;
    // 54 is the 14-byte file header plus the 40-byte info header. The layout keeps these sizes
    // even when headerBytes says 12, since only the field at offset 14 changes.
    std::vector<uint8_t> b(54 + stride * static_cast<size_t>(height < 0 ? -height : height), 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, 54);
    put32(b, 14, headerBytes);
    put32(b, 18, static_cast<uint32_t>(width));
    // A negative height marks rows stored from the top. The cast keeps its two's complement bits,
    // so -480 is written as 0xFFFFFE20.
    put32(b, 22, static_cast<uint32_t>(height));
    b[26] = 1;
    b[28] = static_cast<uint8_t>(bits);
    put32(b, 30, compression);
    return b;
}

// Compression 3 means that three colour masks follow the header. Their 12 bytes push the pixels
// from offset 54 to 66, so the offset field is rewritten after the insertion.
std::vector<uint8_t> bitFields565() {
    auto b = bmp(512, 320, 16, 3);
    std::vector<uint8_t> masks(12, 0);
    put32(masks, 0, 0xF800);
    put32(masks, 4, 0x07E0);
    put32(masks, 8, 0x001F);
    b.insert(b.begin() + 54, masks.begin(), masks.end());
    put32(b, 10, 66);
    return b;
}

std::vector<std::string> checked(const fs::path& medium) {
    vmtool::Diagnostics found;
    vmtool::checkMediumPictures(medium, found);
    std::vector<std::string> lines;
    for (const auto& d : vmtool::sortedUnique(found)) {
        std::string line = d.text();
        if (line.rfind(medium.string() + "/", 0) == 0) line.erase(0, medium.string().size() + 1);
        lines.push_back(line);
    }
    return lines;
}

// This is also the baseline for the next test: since the untouched medium yields no finding, a
// finding there comes from the replaced file.
TEST(PictureCheckTest, TheDemoMediumsPicturesAllPass) {
    ASSERT_TRUE(fs::is_directory(VM_DEMO_MEDIUM));
    EXPECT_TRUE(vmtool::isMediumFolder(VM_DEMO_MEDIUM));
    EXPECT_EQ(checked(VM_DEMO_MEDIUM), std::vector<std::string>{});
}

TEST(PictureCheckTest, EachWrongPictureIsNamedOnceWithItsReason) {
    // The PNG has the very size a background needs, so its file format is the only thing wrong
    // with it.
    const auto png = png_fixtures::png(png_fixtures::Form::Rgb8, 512, 320,
                                       png_fixtures::pattern(512, 320));
    const struct {
        const char* file;
        std::vector<uint8_t> bytes;  // empty: the file is removed
        const char* says;
    } cases[] = {
        {"SYSTEM/CH_A000X.BMP", {}, "error: missing or unreadable (a cg picture the game reads)"},
        {"SYSTEM/BG_A00As.BMP", png, "error: not a BMP the game reads: it is a PNG file"},
        {"SYSTEM/BG_A01Cs.BMP", bitFields565(),
         "error: not a BMP the game reads: its bit fields are red 0xF800 green 0x07E0 blue 0x001F"},
        {"SYSTEM/EA1_07X.BMP", bmp(640, 480, 16, 0, false, 12),
         "error: not a BMP the game reads: it has the old 12-byte core header"},
        {"SYSTEM/EA1_08X.BMP", bmp(640, -480, 16), "stored top-down (negative height)"},
        {"SYSTEM/EA1_09AX.BMP", bmp(640, 480, 24),
         "it has 24 bits a pixel, but the game reads this picture as 16-bit 5-5-5"},
        {"SYSTEM/EA1_09BX.BMP", bmp(640, 480, 16, 1), "its pixels are compressed (compression 1)"},
        {"time.bmp", bmp(384, 23, 16), "it has 16 bits a pixel, but the game reads this picture "
                                       "as 24-bit blue-green-red"},
        {"SYSTEM/BG_A02Cs.BMP", bmp(640, 480, 16),
         "error: it is 640x480, but a bg picture is drawn at 512x320: it covers what lies beside it"},
        {"SYSTEM/CH_B000X.BMP", bmp(512, 320, 16),
         "error: it is 512x320, but a cg picture is drawn at 512x384: it leaves part of its place "
         "undrawn"},
        {"SYSTEM/MAP_S3.BMP", bmp(255, 128, 16, 0, true),
         "its 255-pixel rows are padded to 4 bytes, but the game reads rows without padding"},
        {"SYSTEM/MAP_S4.BMP", bmp(258, 128, 16), "it is 258x128, larger than the 256x128"},
        {"SYSTEM/WAKU05.BMP", bmp(16, 32, 16),
         "it is 16x32, but every marker is drawn through the mask wakumask.bmp and must have its "
         "size, 32x16"},
        {"SYSTEM/WAKU06.BMP", bmp(40, 16, 16),
         "error: the game refuses it: size 40x16 is larger than its buffer of 512 pixels"},
        {"SYSTEM/EA1_10AX.BMP", {'B', 'M', 1, 2}, "its BMP header is cut short"},
        {"SYSTEM/EA1_10BX.BMP", [] {
             // Two bytes less than the header promises, which is one 16-bit pixel: 614452 instead
             // of 614454.
             auto b = bmp(640, 480, 16);
             b.resize(b.size() - 2);
             return b;
         }(), "error: the game refuses it: the file has"},
    };
    // Each case gets its own medium, because a file replaced for an earlier case would add a
    // second line to the result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        LinkedMedium medium;
        medium.replace(c.file, c.bytes);
        const auto lines = checked(medium.root());
        // Exactly one line is required, so a picture with one flaw must not set off further
        // messages. The ASSERT also guards lines[0] below.
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
        EXPECT_EQ(lines[0].rfind(std::string(c.file) + ": error: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    }
}

// Covers the command around the check: a medium without findings gives status 0 and an empty
// standard error, and a single error gives status 1 and a closing count.
TEST(PictureCheckTest, VmtoolCheckTakesAMediumFolderAndFailsOnAnError) {
    LinkedMedium medium;
    testing::internal::CaptureStderr();
    EXPECT_EQ(vmtool::runCheck({medium.root().string()}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // A 31-pixel row has 62 bytes and is padded to 64, so the size is right for an icon and only
    // the padding is wrong.
    medium.replace("SYSTEM/ch2_icn1.bmp", bmp(31, 32, 16, 0, true));
    testing::internal::CaptureStderr();
    EXPECT_EQ(vmtool::runCheck({medium.root().string()}), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("SYSTEM/ch2_icn1.bmp: error: not a BMP the game reads: its 31-pixel rows"),
              std::string::npos) << err;
    EXPECT_NE(err.find("vmtool check: 1 error, 0 warnings"), std::string::npos) << err;
}

}  // namespace
