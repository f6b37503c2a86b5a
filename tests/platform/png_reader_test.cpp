// The PNG reader: every colour type and depth comes out as the same 8-bit RGBA, and damaged,
// cut or oversized files are refused with a reason instead of being read.
#include <gtest/gtest.h>

#include "platform/host/png_reader.h"
#include "platform/host/png_writer.h"
#include "platform/png_fixtures.h"

namespace {

using png_fixtures::Form;

// What a form keeps of the pattern: RGB drops alpha, 2-bit grey keeps the red channel's top
// two bits (spread over 8 bits), grey-alpha the red channel and alpha.
std::vector<uint8_t> expectedOf(Form form, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out = rgba;
    for (size_t i = 0; i < out.size(); i += 4) {
        if (form == Form::Rgb8) out[i + 3] = 255;
        if (form == Form::Gray2) {
            const uint8_t g = static_cast<uint8_t>((rgba[i] >> 6) * 0x55);
            out[i] = out[i + 1] = out[i + 2] = g;
            out[i + 3] = 255;
        }
        if (form == Form::GrayAlpha16) out[i + 1] = out[i + 2] = out[i];
    }
    return out;
}

TEST(PngReaderTest, EveryColourTypeAndDepthDecodesToRgba) {
    const int w = 13, h = 7;  // an odd width, so no row is a whole number of words
    const auto rgba = png_fixtures::pattern(w, h, 3);
    for (Form form : {Form::Rgb8, Form::Rgba8, Form::Palette, Form::Gray2, Form::Rgba16,
                      Form::GrayAlpha16}) {
        SCOPED_TRACE(static_cast<int>(form));
        std::string problem;
        const auto picture = platform::decodePng(png_fixtures::png(form, w, h, rgba), problem);
        ASSERT_TRUE(picture) << problem;
        EXPECT_EQ(picture->width, w);
        EXPECT_EQ(picture->height, h);
        EXPECT_EQ(picture->rgba, expectedOf(form, rgba));
    }
}

TEST(PngReaderTest, TheEncoderWritesWhatTheReaderReadsBack) {
    const auto rgba = png_fixtures::pattern(5, 4, 2);
    const auto file = platform::encodeRgbaPng(5, 4, rgba);
    ASSERT_TRUE(file);
    std::string problem;
    const auto picture = platform::decodePng(*file, problem);
    ASSERT_TRUE(picture) << problem;
    EXPECT_EQ(picture->rgba, rgba);
    EXPECT_FALSE(platform::encodeRgbaPng(5, 5, rgba)) << "pixels that do not fill the size";
}

TEST(PngReaderTest, BadFilesAreRefusedWithTheirReason) {
    const auto good = png_fixtures::png(Form::Rgb8, 8, 8, png_fixtures::pattern(8, 8));
    auto cut = good;
    cut.resize(good.size() / 2);
    auto damaged = good;
    damaged[good.size() - 20] ^= 0xFF;  // inside the image data: its checksum no longer agrees
    const auto wide = png_fixtures::png(Form::Rgb8, platform::kLargestPngSide + 1, 1,
                                        png_fixtures::pattern(platform::kLargestPngSide + 1, 1));
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a PNG file"},
        {"a BMP", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}, "not a PNG file"},
        {"cut short", cut, "damaged PNG: "},
        {"a damaged chunk", damaged, "damaged PNG: "},
        {"wider than the largest side", wide, "the PNG is more than 4096 pixels wide or high"},
        {"only the signature", {good.begin(), good.begin() + 8}, "damaged PNG: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_FALSE(platform::decodePng(c.bytes, problem));
        EXPECT_EQ(problem.rfind(c.reason, 0), 0u) << problem;
    }
}

}  // namespace
