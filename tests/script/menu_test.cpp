// Script menus: choices, parents, cancels, remembered cursors and the in-place changes.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "script_fixture.h"

namespace {

using namespace core;
using namespace script;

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

    // Runs calls until the script waits in an open menu with no answer left, or ends.
    int untilMenu() {
        for (int i = 0; i < 50; ++i) {
            const int r = step();
            if (r != -1) return r;
            if (core::gameGlobals().menuPending && msgwin::listWindow().active &&
                menuAnswers.empty())
                return -1;
        }
        return -1;
    }
    // How often a menu was opened afresh in the list window.
    int menusOpened() const { return countTraced("menuselect()"); }
    static std::vector<int> shownFlags(int count) {
        std::vector<int> flags;
        for (int slot = 0; slot < count; ++slot) flags.push_back(interpreter().items[slot].shown);
        return flags;
    }
};

TEST_F(Menus, BuildsTheItemListWithHiddenSlotsKeepingTheirNumbers) {
    load(kScene);
    untilMenu();
    const auto& items = interpreter().items;
    EXPECT_EQ(items[0].shown, 1);
    EXPECT_STREQ(items[0].text, "\xBC\xD7");  // 甲 in GBK
    EXPECT_EQ(items[1].shown, 0);
    EXPECT_EQ(items[2].shown, 1);
    for (int slot = 3; slot < kMenuSlots; ++slot) EXPECT_EQ(items[slot].shown, 0) << slot;
    EXPECT_TRUE(core::gameGlobals().menuPending);
    // The list shows the offered items at the script menus' place, on the first item.
    EXPECT_EQ(listRows(), (std::vector<std::string>{"\xBC\xD7", "\xB1\xFB"}));  // 甲 丙
    EXPECT_EQ(msgwin::menuState().slotOf[1], 2);
    EXPECT_EQ(msgwin::listWindow().x, 232);
    EXPECT_EQ(msgwin::listWindow().y, 32);
    EXPECT_EQ(openedOnSlot(), 0);
    EXPECT_EQ(menusOpened(), 1);
    // Slot 2, chosen, runs the third item of the block.
    menuAnswers = {2};
    untilMenu();
    EXPECT_EQ(scenario().work[1], 12);
}

TEST_F(Menus, AChoiceClosesTheWindowAndRunsTheItemOnTheNextCall) {
    load(kScene);
    untilMenu();
    menuAnswers = {0};
    EXPECT_EQ(step(), -1);
    EXPECT_FALSE(msgwin::listWindow().active);
    EXPECT_FALSE(msgwin::listWindow().visible);
    EXPECT_FALSE(core::gameGlobals().menuPending);
    EXPECT_EQ(scenario().work[1], 0);
    step();
    EXPECT_EQ(scenario().work[1], 10);
}

TEST_F(Menus, StillChoosingComesBackToTheSelection) {
    load(kScene);
    untilMenu();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(step(), -1);
    EXPECT_EQ(menusOpened(), 1);
    EXPECT_TRUE(msgwin::listWindow().active);
    EXPECT_TRUE(core::gameGlobals().menuPending);
    EXPECT_EQ(scenario().work[1], 0);
}

TEST_F(Menus, AChoiceInASubMenuLeadsBackToTheParentAtItsRememberedItem) {
    load(kScene);
    untilMenu();
    menuAnswers = {2};  // to c, which shows the sub-menu
    untilMenu();
    EXPECT_EQ(openedOnSlot(), 0);
    EXPECT_EQ(listRows().at(1), "\xD7\xD3\xB6\xFE");  // 子二
    menuAnswers = {0};                                // s0 shows a MENU: the parent comes back
    untilMenu();
    EXPECT_EQ(scenario().work[1], 20);
    EXPECT_EQ(openedOnSlot(), 2);
    EXPECT_EQ(listRows().at(0), "\xBC\xD7");
}

TEST_F(Menus, ChosenItemsAreRememberedUntilCmdena) {
    load(R"(
        CMDENT top
        MENU
    top:
        .menu
        .item 1 a "a"
        .item 0 c "c"
        .item 1 b "b"
    a:  EXIT 4
    b:  WORK 1 += 1
        IFW 1 == 2 change
        MENU
    change:
        CMDENA top 1 1
        CMDENA top 0 0
        MENU
    c:  EXIT 5
    )");
    untilMenu();
    menuAnswers = {2};
    untilMenu();
    EXPECT_EQ(openedOnSlot(), 2);
    menuAnswers = {2};
    untilMenu();
    // The cursor went back to the hidden first item: the list opens on the next one offered.
    EXPECT_EQ(openedOnSlot(), 1);
    EXPECT_EQ(shownFlags(3), (std::vector<int>{0, 1, 1}));
    menuAnswers = {1};
    EXPECT_EQ(untilMenu(), 5);
}

TEST_F(Menus, CancellingATopLevelMenuKeepsItOpen) {
    for (int cancel : {kCancel, kClickBeforeDrawn}) {
        SetUp();
        load(kScene);
        untilMenu();
        menuAnswers = {cancel};
        EXPECT_EQ(step(), -1);
        EXPECT_TRUE(msgwin::listWindow().active) << cancel;
        EXPECT_FALSE(msgwin::menuState().restart) << cancel;
        EXPECT_EQ(menusOpened(), 1) << cancel;
        menuAnswers = {0};
        untilMenu();
        EXPECT_EQ(scenario().work[1], 10) << cancel;
    }
}

TEST_F(Menus, CancellingASubMenuOffersTheParentAtOnceWithItsCursor) {
    load(kScene);
    untilMenu();
    menuAnswers = {2};
    untilMenu();                                      // the sub-menu is up
    EXPECT_EQ(listRows().at(0), "\xD7\xD3\xD2\xBB");  // 子一
    menuAnswers = {kCancel};
    EXPECT_EQ(step(), -1);
    // Within the same call: the sub-menu closed, the parent open on the item that led there.
    EXPECT_EQ(menusOpened(), 3);
    EXPECT_EQ(listRows().at(0), "\xBC\xD7");
    EXPECT_EQ(openedOnSlot(), 2);
    EXPECT_EQ(msgwin::listWindow().x, 232);
    EXPECT_EQ(msgwin::listWindow().y, 32);
    menuAnswers = {0};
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
    menuAnswers = {0};
    untilMenu();  // first time: W1 += 1, then MENUC
    EXPECT_EQ(scenario().work[1], 1);
    menuAnswers = {0};
    untilMenu();  // item 0 now leads past the MENUC
    EXPECT_EQ(scenario().work[1], 1);
    EXPECT_EQ(scenario().work[2], 1);
    menuAnswers = {1};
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
    menuAnswers = {0};
    EXPECT_EQ(runUntilResult(), 2);
}

TEST_F(Menus, EntryTableErrors) {
    struct Case {
        std::string source;
        const char* message;
    };
    std::string seventeen;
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
        menuAnswers = {0};
        load(c.source);
        EXPECT_EQ(runUntilResult(), -1) << c.message;
        EXPECT_TRUE(traced(c.message)) << c.message;
        EXPECT_TRUE(interpreter().halted);
        EXPECT_LE(interpreter().entryCount, kMenuEntryCount);
    }
}

}  // namespace
