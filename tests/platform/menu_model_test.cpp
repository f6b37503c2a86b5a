// The menu bar built from a handed menu: labels, layout and the keyboard and mouse rules.
#include "platform/menu_model.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/platform.h"

namespace platform::menu {
namespace {

TEST(MenuLabel, AccessKeyIsTakenOutOfTheText) {
    const struct {
        const char* stored;
        const char* text;
        // A byte offset into the text after the marker is removed. In "系统(F)" two characters of
        // three bytes and the bracket come before F, which gives 7.
        size_t keyOffset;
        // The key is stored in upper case, so "&exit" gives E. It is 0 when there is none: a
        // doubled ampersand stands for a plain one, and one at the very end stays as text.
        char key;
    } cases[] = {
        {"系统(&F)", "系统(F)", 7, 'F'},
        {"帮助[&H]", "帮助[H]", 7, 'H'},
        {"音效(&S)...", "音效(S)...", 7, 'S'},
        {"&exit", "exit", 0, 'E'},
        {"A&&B", "A&B", 0, 0},
        {"tail&", "tail&", 0, 0},
        {"plain", "plain", 0, 0},
    };
    for (const auto& c : cases) {
        const Label label = parseLabel(c.stored);
        EXPECT_EQ(label.text, c.text) << c.stored;
        EXPECT_EQ(label.key, c.key) << c.stored;
        // Without a key the offset means nothing, so it is not compared.
        if (c.key) {
            EXPECT_EQ(label.keyOffset, c.keyOffset) << c.stored;
        }
    }
}

// A menu of the game's shape: one item, eleven (the second and third checked), two.
constexpr int kExit = 1, kOption = 10, kHelp = 30, kAbout = 31;
constexpr int kMusic = kOption + 1, kSound = kOption + 2;

std::vector<MenuPopup> sampleMenu() {
    MenuPopup options{"&Options", {}};
    for (int i = 0; i < 11; ++i)
        options.items.push_back(
            {"Item &" + std::string(1, char('a' + i)), kOption + i, i == 1 || i == 2});
    return {{"&File", {{"E&xit", kExit, false}}},
            options,
            {"&Help", {{"&Help...", kHelp, false}, {"&About...", kAbout, false}}}};
}

TEST(MenuBar, BuiltFromTheHandedMenuWithItsIdsChecksAndKeys) {
    const MenuBar bar = build(sampleMenu());
    ASSERT_EQ(bar.popups.size(), 3u);
    EXPECT_EQ(bar.popups[1].title.key, 'O');
    EXPECT_EQ(bar.popups[1].title.text, "Options");
    const struct {
        int popup, item, id;
        bool checked;
        char key;
    } cases[] = {
        {0, 0, kExit, false, 'X'},   {1, 0, kOption, false, 'A'}, {1, 1, kMusic, true, 'B'},
        {1, 2, kSound, true, 'C'},   {1, 10, kOption + 10, false, 'K'},
        {2, 0, kHelp, false, 'H'},   {2, 1, kAbout, false, 'A'},
    };
    for (const auto& c : cases) {
        const Item& item = bar.popups[c.popup].items[c.item];
        EXPECT_EQ(item.id, c.id);
        EXPECT_EQ(item.checked, c.checked) << c.id;
        EXPECT_EQ(item.label.key, c.key) << c.id;
        EXPECT_EQ(item.textWidth, 0) << "measured by the drawing side";
    }
    EXPECT_EQ(bar.open, -1);
}

// A bar with measured widths as the drawing side would set them, at scale 2.
MenuBar measuredBar() {
    MenuBar bar = build(sampleMenu());
    bar.scale = 2;
    for (auto& popup : bar.popups) {
        popup.titleWidth = 80;
        for (auto& item : popup.items) item.textWidth = 100;
    }
    return bar;
}

TEST(MenuBar, LayoutAndHitTestingAgree) {
    MenuBar bar = measuredBar();
    EXPECT_EQ(barHeight(bar), 40);
    EXPECT_EQ(titleRect(bar, 1), (WindowRect{108, 0, 108, 40}));
    EXPECT_EQ(titleAt(bar, 107, 5), 0);
    EXPECT_EQ(titleAt(bar, 108, 39), 1);
    EXPECT_EQ(titleAt(bar, 400, 5), -1);
    EXPECT_EQ(titleAt(bar, 120, 40), -1);
    EXPECT_EQ(itemAt(bar, 120, 60), -1);  // nothing is open
    bar.open = 1;
    const WindowRect popup = popupRect(bar, 1);
    EXPECT_EQ(popup, (WindowRect{108, 40, 100 + 2 * (20 + 18 + 6), 11 * 40 + 12}));
    for (int i = 0; i < 11; ++i) {
        const WindowRect r = itemRect(bar, 1, i);
        EXPECT_EQ(itemAt(bar, r.x, r.y), i);
        EXPECT_EQ(itemAt(bar, r.x + r.w - 1, r.y + r.h - 1), i);
    }
    EXPECT_EQ(itemAt(bar, popup.x + 1, popup.y + 1), -1);  // the border is no item
}

TEST(MenuBar, KeyboardOpensMovesAndChooses) {
    MenuBar bar = measuredBar();
    EXPECT_FALSE(altKey(bar, 'q').consumed);
    EXPECT_EQ(bar.open, -1);
    EXPECT_TRUE(altKey(bar, 'o').consumed);
    EXPECT_EQ(bar.open, 1);
    EXPECT_EQ(bar.hot, 0);
    const struct {
        int vk, open, hot, command;
    } steps[] = {
        {kVkUp, 1, 10, 0},
        {kVkDown, 1, 0, 0},
        {kVkDown, 1, 1, 0},
        {kVkRight, 2, 0, 0},
        {kVkRight, 0, 0, 0},
        {kVkLeft, 2, 0, 0},
        {'Q', 2, 0, 0},
        {0, 2, 0, 0},
        {kVkLeft, 1, 0, 0},
        {kVkDown, 1, 1, 0},
        {kVkReturn, -1, -1, kMusic},
    };
    for (const auto& s : steps) {
        const Outcome o = popupKey(bar, s.vk);
        EXPECT_TRUE(o.consumed) << s.vk;
        EXPECT_EQ(bar.open, s.open) << s.vk;
        EXPECT_EQ(bar.hot, s.hot) << s.vk;
        EXPECT_EQ(o.command, s.command) << s.vk;
    }
    altKey(bar, 'H');
    EXPECT_EQ(popupKey(bar, 'A').command, kAbout);
    for (int leave : {static_cast<int>(kVkEscape), 0x12}) {
        altKey(bar, 'F');
        EXPECT_EQ(popupKey(bar, leave).command, 0);
        EXPECT_EQ(bar.open, -1);
    }
    EXPECT_FALSE(popupKey(bar, kVkReturn).consumed);
}

TEST(MenuBar, MouseClickDragAndDismiss) {
    MenuBar bar = measuredBar();
    const WindowRect exitItem = itemRect(bar, 0, 0);
    // Click a title, release on it: the popup stays; click an item: it is chosen.
    EXPECT_TRUE(mouseDown(bar, 10, 10).consumed);
    EXPECT_EQ(bar.open, 0);
    EXPECT_EQ(mouseUp(bar, 10, 10).command, 0);
    EXPECT_EQ(bar.open, 0);
    mouseDown(bar, exitItem.x + 5, exitItem.y + 5);
    EXPECT_EQ(mouseUp(bar, exitItem.x + 5, exitItem.y + 5).command, kExit);
    EXPECT_EQ(bar.open, -1);

    // Press on a title, slide to the next title and down to an item, release there.
    mouseDown(bar, 10, 10);
    mouseMove(bar, 120, 10);
    EXPECT_EQ(bar.open, 1);
    const WindowRect sound = itemRect(bar, 1, 2);
    mouseMove(bar, sound.x + 3, sound.y + 3);
    EXPECT_EQ(bar.hot, 2);
    EXPECT_EQ(mouseUp(bar, sound.x + 3, sound.y + 3).command, kSound);

    // A click outside the popup only dismisses it; with nothing open it is the game's.
    mouseDown(bar, 10, 10);
    mouseUp(bar, 10, 10);
    const Outcome away = mouseDown(bar, 600, 400);
    EXPECT_TRUE(away.consumed);
    EXPECT_EQ(away.command, 0);
    EXPECT_EQ(bar.open, -1);
    EXPECT_FALSE(mouseDown(bar, 600, 400).consumed);
    EXPECT_FALSE(mouseMove(bar, 600, 400).consumed);

    // Clicking the open title again closes its popup.
    mouseDown(bar, 10, 10);
    mouseUp(bar, 10, 10);
    mouseDown(bar, 10, 10);
    EXPECT_EQ(bar.open, -1);

    // Dragging from a title and letting go outside cancels.
    mouseDown(bar, 10, 10);
    EXPECT_EQ(mouseUp(bar, 600, 400).command, 0);
    EXPECT_EQ(bar.open, -1);
}

TEST(MenuBar, SetCheckFindsTheCommand) {
    MenuBar bar = build(sampleMenu());
    EXPECT_TRUE(setCheck(bar, kMusic, false));
    EXPECT_FALSE(bar.popups[1].items[1].checked);
    EXPECT_TRUE(bar.popups[1].items[2].checked);
    EXPECT_TRUE(setCheck(bar, kMusic, true));
    EXPECT_TRUE(bar.popups[1].items[1].checked);
    EXPECT_FALSE(setCheck(bar, 12345, true));
}

// A grey item takes the key, Return or the click that would choose it and does nothing, the
// popup staying open; enabled again it is chosen as before.
TEST(MenuBar, ADisabledItemCannotBeChosen) {
    MenuBar bar = measuredBar();
    EXPECT_TRUE(setEnabled(bar, kSound, false));
    EXPECT_FALSE(setEnabled(bar, 12345, false));
    const WindowRect sound = itemRect(bar, 1, 2);
    const auto clickSound = [&] {
        mouseDown(bar, sound.x + 2, sound.y + 2);
        return mouseUp(bar, sound.x + 2, sound.y + 2);
    };
    const auto returnOnSound = [&] {
        popupKey(bar, kVkDown);
        popupKey(bar, kVkDown);
        return popupKey(bar, kVkReturn);
    };
    const auto letter = [&] { return popupKey(bar, 'C'); };
    for (const auto& choose :
         {std::function<Outcome()>(clickSound), std::function<Outcome()>(returnOnSound),
          std::function<Outcome()>(letter)}) {
        close(bar);
        altKey(bar, 'O');
        const Outcome grey = choose();
        EXPECT_TRUE(grey.consumed);
        EXPECT_EQ(grey.command, 0);
        EXPECT_EQ(bar.open, 1);
        setEnabled(bar, kSound, true);
        close(bar);
        altKey(bar, 'O');
        EXPECT_EQ(choose().command, kSound);
        EXPECT_EQ(bar.open, -1);
        setEnabled(bar, kSound, false);
    }
}

}  // namespace
}  // namespace platform::menu
