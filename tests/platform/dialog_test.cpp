// Our own modal boxes: layout, keys and mouse, and the drawing in the menu bar's font.
#include "platform/sdl/dialog_draw.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/menu_bar.h"
#include "platform/platform.h"

namespace platform::dialog {
namespace {

// Twelve pixels a character, whatever its width in bytes.
int fixedWidth(std::string_view utf8) {
    // Only a UTF-8 continuation byte has 10 as its top two bits, so the mask skips it and each
    // character is counted once. "第一" is six bytes, counts 2 and measures 24.
    int n = 0;
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 12 * n;
}

const WindowRect kPicture{0, 20, 640, 480};

Box twoButtons() {
    // The 1 after the buttons is the index of the cancel button, the one Escape answers with in
    // the key cases.
    return layout("Caption", "第一行\n第二行比第一行长一些", {okButton(), {"取消(C)", 'C'}}, 1,
                  fixedWidth, 16, kPicture, 1);
}

bool inside(WindowRect outer, WindowRect inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

TEST(Dialog, TheBoxIsCentredWithTextAboveAButtonRow) {
    const Box box = twoButtons();
    EXPECT_EQ(box.frame.x * 2 + box.frame.w, 640);
    EXPECT_EQ((box.frame.y - 20) * 2 + box.frame.h, 480);
    ASSERT_EQ(box.lines.size(), 2u);
    ASSERT_EQ(box.buttonRects.size(), 2u);
    EXPECT_TRUE(inside(box.frame, box.captionBar));
    for (const WindowRect& r : box.lineRects) {
        EXPECT_TRUE(inside(box.frame, r));
        EXPECT_GE(r.y, box.captionBar.y + box.captionBar.h);
        EXPECT_LE(r.y + r.h, box.buttonRects[0].y);
    }
    EXPECT_EQ(box.lineRects[1].w, 12 * 10);
    EXPECT_TRUE(inside(box.frame, box.buttonRects[0]));
    EXPECT_TRUE(inside(box.frame, box.buttonRects[1]));
    EXPECT_EQ(box.buttonRects[0].y, box.buttonRects[1].y);
    EXPECT_LT(box.buttonRects[0].x + box.buttonRects[0].w, box.buttonRects[1].x);
}

TEST(Dialog, AnOverlongLineWrapsWithinThePicture) {
    const std::string longLine(80, 'x');
    const Box box = layout("C", "找不到帮助文件：\n/" + longLine, {okButton()}, 0, fixedWidth, 16,
                           kPicture, 1);
    ASSERT_EQ(box.lines.size(), 3u);
    EXPECT_EQ(box.lines[1] + box.lines[2], "/" + longLine);
    for (const WindowRect& r : box.lineRects) EXPECT_TRUE(inside(box.frame, r));
    EXPECT_LE(box.frame.w, 640);
}

TEST(Dialog, KeysAnswerWithTheFocusedOrTheCancelButton) {
    const struct {
        std::vector<int> keys;
        int answer;
    } cases[] = {
        {{kVkReturn}, 0},
        {{kVkEscape}, 1},
        {{kVkRight, kVkReturn}, 1},
        {{kVkRight, kVkRight, kVkReturn}, 0},
        {{kVkLeft, ' '}, 1},
        {{'C'}, 1},
        {{kVkRight, 'O'}, 0},
        {{'X', kVkDown, kVkEscape, kVkReturn}, 1},  // an answered box takes no more keys
    };
    for (const auto& c : cases) {
        // Each case needs a new box, because focus and answer carry over from key to key. Focus
        // starts on button 0 and wraps: Right twice returns to 0, and Left from 0 reaches 1.
        Box box = twoButtons();
        for (int vk : c.keys) keyDown(box, vk);
        EXPECT_EQ(box.answer, c.answer) << c.keys.size() << " keys, first " << c.keys[0];
    }
}

TEST(Dialog, AClickAnswersOnlyWhenPressAndReleaseMeetOnOneButton) {
    Box box = twoButtons();
    const WindowRect cancel = box.buttonRects[1];
    EXPECT_FALSE(mouseDown(box, box.frame.x + 2, box.frame.y + 2));
    EXPECT_TRUE(mouseDown(box, cancel.x + 1, cancel.y + 1));
    EXPECT_EQ(box.focus, 1);
    EXPECT_EQ(box.held, 1);
    mouseUp(box, 0, 0);  // let go outside: the press is withdrawn
    EXPECT_EQ(box.answer, -1);
    EXPECT_EQ(box.held, -1);
    mouseDown(box, cancel.x + 1, cancel.y + 1);
    mouseUp(box, cancel.x + cancel.w - 1, cancel.y + cancel.h - 1);
    EXPECT_EQ(box.answer, 1);
}

// Needs AR PL UMing (fonts-arphic-uming), the menu bar's font.
TEST(Dialog, TheBoxIsDrawnInTheMenuBarsFont) {
    ASSERT_EQ(menu_bar::open("/usr/share/fonts/truetype/arphic/uming.ttc", 2), "");
    TTF_Font* font = menu_bar::font();
    const Box box = layoutInFont("标题", "第一行文字\n第二行", {okButton(), {"取消(C)", 'C'}}, 1,
                                 font, {0, 40, 1280, 960}, 2);
    SDL_Surface* drawn = drawBox(box, font);
    ASSERT_NE(drawn, nullptr) << SDL_GetError();
    EXPECT_EQ(drawn->w, box.frame.w);
    auto pixel = [&](int x, int y) {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<const Uint32*>(drawn->pixels)[(y - box.frame.y) * drawn->pitch / 4 +
                                                            x - box.frame.x],
                   drawn->format, &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    };
    auto countDark = [&](WindowRect r) {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) n += (pixel(x, y) & 0xC0C0C0) == 0;
        return n;
    };
    EXPECT_EQ(pixel(box.captionBar.x + box.captionBar.w - 3, box.captionBar.y + 3), 0x000080);
    const WindowRect ok = box.buttonRects[0];
    EXPECT_EQ(pixel(ok.x, ok.y), 0);  // the focused button's black rim
    EXPECT_EQ(pixel(ok.x + ok.w / 2, ok.y + 7), 0xC0C0C0);  // inside the rim and edges
    // Every line and label is written: dark ink, the width the font measures.
    for (size_t i = 0; i < box.lines.size(); ++i) {
        EXPECT_GT(countDark(box.lineRects[i]), 50) << box.lines[i];
        EXPECT_GT(box.lineRects[i].w, 24 * 2) << box.lines[i];
    }
    const WindowRect cancel = box.buttonRects[1];
    EXPECT_GT(countDark({cancel.x + 4, cancel.y + 4, cancel.w - 8, cancel.h - 8}), 30);
    SDL_FreeSurface(drawn);
    menu_bar::close();
}

}  // namespace
}  // namespace platform::dialog
