// Script menus: choices, parents, cancels, remembered cursors and the in-place changes.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "script_fixture.h"

namespace {

using namespace core;
using namespace script;
using script_test::recorder;

// Drives script menus with scripted answers and checks the window calls, the items shown and the
// code that a choice runs. Answers are taken from recorder().menuResults; with none left the menu
// stays open and untilMenu() stops there. CMDENT enters a menu block and MENU shows it, a choice
// closes the window, and a later call runs the chosen item's code. The scene's items write
// different numbers to word 1, so that word tells which one ran.
class Menus : public script_test::ScriptTest {
protected:
    // A top-level menu of three items (the middle one hidden) with a sub-menu on item 2.
    // Each item's code stores its number in W1 and shows the menu again.
    static constexpr const char* kScene = R"(
        CMDENT top
        MENU
    top:
        .menu
        .item 1 a "甲"
        .item 0 b "乙"
        .item 1 c "丙"
    sub:
        .menu top
        .item 1 s0 "子一"
        .item 1 s1 "子二"
    a:  WORK 1 = 10
        MENU
    b:  WORK 1 = 11
        MENU
    c:  WORK 1 = 12
        CMDENT sub
        MENU
    s0: WORK 1 = 20
        MENU
    s1: WORK 1 = 21
        EXIT 0
    )";

    // Runs calls until the script waits in a menu with no answer left, or ends.
    int untilMenu() {
        // The limit of 50 calls keeps a script that neither ends nor waits from hanging the test.
        // Both that case and a waiting menu return -1, so callers check the state afterwards.
        for (int i = 0; i < 50; ++i) {
            const int r = step();
            if (r != -1) return r;
            if (core::gameGlobals().menuPending && recorder().menuResults.empty()) return -1;
        }
        return -1;
    }
    std::vector<std::string> menuCalls() const {
        std::vector<std::string> out;
        // rfind with start 0 matches at the beginning of the string only, so this is a prefix
        // test.
        for (const auto& c : recorder().calls)
            if (c.rfind("menuselect", 0) == 0) out.push_back(c);
        return out;
    }
};

TEST_F(Menus, BuildsTheItemListWithHiddenSlotsKeepingTheirNumbers) {
    load(kScene);
    untilMenu();
    const auto& items = recorder().lastItems;
    EXPECT_EQ(items[0].shown, 1);
    EXPECT_STREQ(items[0].text, "\xBC\xD7");  // 甲 in GBK
    EXPECT_EQ(items[1].shown, 0);
    EXPECT_EQ(items[2].shown, 1);
    // Slots past the block's three items must be hidden too, or leftovers of a longer menu would
    // stay on show.
    for (int slot = 3; slot < kMenuSlots; ++slot) EXPECT_EQ(items[slot].shown, 0) << slot;
    EXPECT_TRUE(core::gameGlobals().menuPending);
    const std::vector<std::string> opening = {"listplace(232,32)", "menuselect(cursor 0)"};
    EXPECT_EQ(recorder().calls, opening);
    // Slot 2, chosen, runs the third item of the block.
    recorder().menuResults = {2};
    untilMenu();
    EXPECT_EQ(scenario().work[1], 12);
}

TEST_F(Menus, AChoiceClosesTheWindowAndRunsTheItemOnTheNextCall) {
    load(kScene);
    untilMenu();
    recorder().calls.clear();
    recorder().menuResults = {0};
    // This call takes the answer and closes the window but leaves word 1 at 0; the item's code
    // starts with the next step().
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(recorder().calls,
              (std::vector<std::string>{"menuselect(cursor 0)", "listshow(0)", "listclose"}));
    EXPECT_FALSE(core::gameGlobals().menuPending);
    EXPECT_EQ(scenario().work[1], 0);
    step();
    EXPECT_EQ(scenario().work[1], 10);
}

TEST_F(Menus, StillChoosingComesBackToTheSelection) {
    load(kScene);
    untilMenu();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(step(), -1);
    // One selection call comes from opening the menu and three from the steps, and no window is
    // closed or opened between them.
    EXPECT_EQ(menuCalls().size(), 4u);
    EXPECT_EQ(scenario().work[1], 0);
}

TEST_F(Menus, AChoiceInASubMenuLeadsBackToTheParentAtItsRememberedItem) {
    load(kScene);
    untilMenu();
    recorder().menuResults = {2};  // to c, which shows the sub-menu
    untilMenu();
    EXPECT_EQ(menuCalls().back(), "menuselect(cursor 0)");
    EXPECT_STREQ(recorder().lastItems[1].text, "\xD7\xD3\xB6\xFE");  // 子二
    // MENU in s0 does not show the sub-menu again. The choice has already led back to its parent,
    // top, whose cursor is still on item 2, the one that opened the sub-menu.
    recorder().menuResults = {0};  // s0 shows a MENU: the parent comes back
    untilMenu();
    EXPECT_EQ(scenario().work[1], 20);
    EXPECT_EQ(menuCalls().back(), "menuselect(cursor 2)");
    EXPECT_STREQ(recorder().lastItems[0].text, "\xBC\xD7");
}

TEST_F(Menus, ChosenItemsAreRememberedUntilCmdena) {
    load(R"(
        CMDENT top
        MENU
    top:
        .menu
        .item 1 a "a"
        .item 1 b "b"
        .item 0 c "c"
    a:  EXIT 4
    b:  WORK 1 += 1
        IFW 1 == 2 change
        MENU
    change:
        CMDENA top 2 1
        CMDENA top 0 0
        MENU
    c:  EXIT 5
    )");
    // The first choice of b makes word 1 equal 1 and shows the menu with the cursor on 1. The
    // second makes it 2 and jumps to change, where CMDENA shows item 2 and hides item 0. CMDENA
    // also drops the remembered choice, so the cursor goes back to 0 even though that item is now
    // hidden.
    untilMenu();
    recorder().menuResults = {1};
    untilMenu();
    EXPECT_EQ(menuCalls().back(), "menuselect(cursor 1)");
    recorder().menuResults = {1};
    untilMenu();
    EXPECT_EQ(menuCalls().back(), "menuselect(cursor 0)");
    const auto& items = recorder().lastItems;
    EXPECT_EQ((std::vector<int>{items[0].shown, items[1].shown, items[2].shown}),
              (std::vector<int>{0, 1, 1}));
    recorder().menuResults = {2};
    EXPECT_EQ(untilMenu(), 5);
}

TEST_F(Menus, CancellingATopLevelMenuKeepsItOpen) {
    // Two different negative answers are tried, since -2 is not the only one that counts as a
    // cancel. The menu has no parent to go back to, so it is resumed without being closed and
    // still takes the next answer.
    for (int cancel : {-2, -7}) {
        SetUp();
        load(kScene);
        untilMenu();
        recorder().calls.clear();
        recorder().menuResults = {cancel};
        EXPECT_EQ(step(), -1);
        EXPECT_EQ(recorder().calls,
                  (std::vector<std::string>{"menuselect(cursor 0)", "menuresume"}));
        recorder().menuResults = {0};
        untilMenu();
        EXPECT_EQ(scenario().work[1], 10) << cancel;
    }
}

TEST_F(Menus, CancellingASubMenuOffersTheParentAtOnceWithItsCursor) {
    load(kScene);
    untilMenu();
    recorder().menuResults = {2};
    untilMenu();                                                     // the sub-menu is up
    EXPECT_STREQ(recorder().lastItems[0].text, "\xD7\xD3\xD2\xBB");  // 子一
    recorder().calls.clear();
    recorder().menuResults = {-2};
    // One call does the whole change: it closes the sub-menu, places the parent's list and asks
    // for a selection there. With the cancel used up, the parent then waits.
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(recorder().calls,
              (std::vector<std::string>{"menuselect(cursor 0)", "listshow(0)", "listclose",
                                        "listplace(232,32)", "menuselect(cursor 2)"}));
    EXPECT_STREQ(recorder().lastItems[0].text, "\xBC\xD7");
    recorder().menuResults = {0};
    untilMenu();
    EXPECT_EQ(scenario().work[1], 10);
}

TEST_F(Menus, MenucRepointsTheLastChoice) {
    load(R"(
        CMDENT top
        MENU
    top:
        .menu
        .item 1 first "a"
        .item 1 other "b"
    first:
        WORK 1 += 1
        MENUC
        WORK 2 += 1
        MENU
    other:
        EXIT 3
    )");
    untilMenu();
    recorder().menuResults = {0};
    untilMenu();  // first time: W1 += 1, then MENUC
    EXPECT_EQ(scenario().work[1], 1);
    // MENUC points the chosen item at the code behind it and shows the menu again. The first pass
    // therefore stops before WORK 2 += 1, and the second starts there, leaving both words at 1.
    recorder().menuResults = {0};
    untilMenu();  // item 0 now leads past the MENUC
    EXPECT_EQ(scenario().work[1], 1);
    EXPECT_EQ(scenario().work[2], 1);
    recorder().menuResults = {1};
    EXPECT_EQ(runUntilResult(), 3);
}

TEST_F(Menus, CmdscrRedirectsAnItem) {
    load(R"(
        CMDENT top
        CMDSCR top 0 elsewhere
        MENU
    top:
        .menu
        .item 1 plain "a"
    plain: EXIT 1
    elsewhere: EXIT 2
    )");
    // CMDSCR runs before the menu is shown and replaces the target of item 0 in top. The label
    // written in the block, plain, would have given 1.
    recorder().menuResults = {0};
    EXPECT_EQ(runUntilResult(), 2);
}

TEST_F(Menus, EntryTableErrors) {
    struct Case {
        std::string source;
        const char* message;
    };
    std::string seventeen;
    // Seventeen entries are one loop too many for the entry table, so the script halts on a CMDENT
    // before it reaches EXIT.
    for (int i = 0; i < 17; ++i) seventeen += "CMDENT m" + std::to_string(i) + "\n";
    seventeen += "EXIT 0\n";
    for (int i = 0; i < 17; ++i)
        seventeen += "m" + std::to_string(i) + ": .menu\n.item 1 x \"x\"\n";
    seventeen += "x: EXIT 0\n";
    const Case cases[] = {
        {seventeen, "script command memory error"},
        {"MENU\nEXIT 0", "err script null."},
        // A sub-menu whose parent was never entered: its parent is shown after a choice.
        {"CMDENT sub\nMENU\nsub: .menu top\n.item 1 x \"x\"\ntop: .menu\n.item 1 x \"y\"\n"
         "x: MENU",
         "Error : Can't find entry command."},
    };
    for (const auto& c : cases) {
        SetUp();
        // Only the third source gets as far as using this answer: it chooses x in sub, and the
        // MENU there looks for top, which no CMDENT has entered.
        recorder().menuResults = {0};
        load(c.source);
        EXPECT_EQ(runUntilResult(), -1) << c.message;
        EXPECT_TRUE(traced(c.message)) << c.message;
        EXPECT_TRUE(interpreter().halted);
        // A refused entry must not be counted, or later searches would run past the table.
        EXPECT_LE(interpreter().entryCount, kMenuEntryCount);
    }
}

}  // namespace
