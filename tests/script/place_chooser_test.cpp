// The place chooser: the area menu, the place menu with its markers, and the way back.
#include "script/place_chooser.h"

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "msgwin/menus.h"
#include "script/places.h"
#include "script_fixture.h"

namespace {

using namespace core;
using namespace script;
using script_test::recorder;
using script_test::ScriptTest;

// Plays through the two-step choice of a place: an area menu over the city map, then a menu of
// that area's places. chooseplace(true) opens the chooser and chooseplace(false) carries it on,
// answering -1 until a place is chosen. The tests feed menu answers through the recorder, then
// check the recorded window calls and the last item list. Menu answers are slots, not place
// numbers, so a closed place leaves a gap instead of moving the others up.
class ChooserTest : public ScriptTest {
protected:
    // The override replaces the fixture's own SetUp(), so that has to be called here. The menus
    // and the chooser keep state between calls and are reset as well.
    void SetUp() override {
        ScriptTest::SetUp();
        newGameReset();
        msgwin::resetMenus();
        resetPlaceChooser();
    }
    // The chooser's calls of one choice until it answers a place; -1 if it never does.
    int chooseWith(std::initializer_list<int> menuResults, int calls = 6) {
        recorder().menuResults.assign(menuResults);
        for (int i = 0; i < calls; ++i) {
            // Only the first pass opens the chooser; passing true again would start the choice
            // over.
            const int place = chooseplace(i == 0);
            if (place >= 0) return place;
        }
        return -1;
    }
    std::vector<int> shownSlots() const {
        std::vector<int> shown;
        for (int s = 0; s < kMenuSlots; ++s)
            if (recorder().lastItems[s].shown) shown.push_back(s);
        return shown;
    }
};

TEST_F(ChooserTest, TheAreaMenuOpensOverTheCityMapWithTheLastArea) {
    EXPECT_EQ(chooseplace(true), -1);
    EXPECT_EQ(recorder().calls,
              (std::vector<std::string>{"setcglayer(0)", "liststyle(1)", "listplace(208,144)",
                                        "markerclear", "dispcitymap", "menuselect(cursor 1)"}));
    EXPECT_EQ(msgwin::menuKind(), msgwin::AreaMenu);
    EXPECT_EQ(shownSlots(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(std::string(recorder().lastItems[7].text), std::string(areaName(7)));
    // The area word stays -1 until an area is chosen.
    EXPECT_EQ(getWork(kWorkArea), -1);
    // Later calls go on with the open menu.
    recorder().calls.clear();
    EXPECT_EQ(chooseplace(false), -1);
    EXPECT_EQ(recorder().calls, (std::vector<std::string>{"menuselect(cursor -1)"}));
}

TEST_F(ChooserTest, ThePlaceMenuLeavesOutClosedPlacesButKeepsTheirSlots) {
    struct Case {
        bool flag300;
        int slot, place;
        std::vector<int> shown;
        std::vector<std::string> markers;
    };
    // Area 4 lists places 26, 28, 30, 31, 33 and the map. With place 30 closed, slot 2 is hidden
    // but slot 3 is still place 31. The map item in slot 5 is shown without a marker.
    const Case cases[] = {
        {false, 3, 31, {0, 1, 3, 4, 5},
         {"markerplace(4,0)", "markerplace(4,1)", "markerplace(4,3)", "markerplace(4,4)"}},
        {true, 2, 30, {0, 1, 2, 3, 4, 5},
         {"markerplace(4,0)", "markerplace(4,1)", "markerplace(4,2)", "markerplace(4,3)",
          "markerplace(4,4)"}},
    };
    for (const auto& c : cases) {
        // Once flag 300 has opened place 30 the table keeps it open, so the table is reset before
        // the next case.
        resetPlaceTable();
        setFlag(kFlagPlace30Open, c.flag300);
        recorder().calls.clear();
        EXPECT_EQ(chooseWith({4, c.slot}), c.place);
        EXPECT_EQ(shownSlots(), c.shown);
        std::vector<std::string> markers;
        for (const auto& call : recorder().calls)
            if (call.rfind("markerplace", 0) == 0) markers.push_back(call);
        EXPECT_EQ(markers, c.markers);
        // The name is filled in for slot 2 even when the item is hidden.
        EXPECT_EQ(std::string(recorder().lastItems[2].text), std::string(placeShortName(30)));
        EXPECT_EQ(getWork(kWorkArea), 4);
        const auto& calls = recorder().calls;
        EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
                  (std::vector<std::string>{"listshow(0)", "listclose", "markerclear", "liststyle(0)"}));
    }
}

TEST_F(ChooserTest, TheReturnItemLeadsBackToTheAreaMenuAndIsNeverChosen) {
    // Area 1, then its last item (the map), then area 0 and its first place.
    EXPECT_EQ(chooseWith({1, 3, 0, 0}), 0);
    EXPECT_EQ(countCalls("dispcitymap"), 2);
    EXPECT_EQ(countCalls("dispareacg(1)"), 1);
    EXPECT_EQ(countCalls("dispareacg(0)"), 1);
    // The area menu reopens on the area chosen last.
    EXPECT_EQ(countCalls("menuselect(cursor 1)"), 2);
    // Area 0 has its return item in slot 6, behind its places.
    EXPECT_EQ(std::string(recorder().lastItems[6].text), std::string(placeShortName(kMapPlace)));
    EXPECT_EQ(recorder().lastItems[6].shown, 1);
}

TEST_F(ChooserTest, ThePlaceMenuStaysOpenUntilAChoice) {
    recorder().menuResults = {5};
    EXPECT_EQ(chooseplace(true), -1);  // area 5 chosen; its place menu waits
    EXPECT_EQ(msgwin::menuKind(), msgwin::PlaceMenu);
    recorder().calls.clear();
    // -1 means still choosing, so the first call leaves the menu open and the second takes slot 2
    // of area 5, place 39. The place menu passes cursor 0 both times, unlike the area menu, which
    // passes -1 once it is open.
    recorder().menuResults = {-1, 2};
    EXPECT_EQ(chooseplace(false), -1);
    EXPECT_EQ(chooseplace(false), 39);
    EXPECT_EQ(countCalls("dispcitymap"), 0);
    EXPECT_EQ(countCalls("menuselect(cursor 0)"), 2);
}

}  // namespace
