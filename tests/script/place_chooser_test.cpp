// The place chooser: the area menu, the place menu with its markers, and the way back.
#include "script/place_chooser.h"

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/menus.h"
#include "script/places.h"
#include "script_fixture.h"

namespace {

using namespace core;
using namespace script;
using script_test::ScriptTest;

class ChooserTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        newGameReset();
        msgwin::resetMenus();
        resetPlaceChooser();
    }
    // The chooser's calls of one choice, each after the player's next answer to the open
    // menu, until it answers a place; -1 if it never does.
    int chooseWith(std::initializer_list<int> answers, int calls = 10) {
        menuAnswers.assign(answers);
        for (int i = 0; i < calls; ++i) {
            answerOpenMenu();
            const int place = chooseplace(i == 0);
            if (place >= 0) return place;
        }
        return -1;
    }
    std::vector<int> shownSlots() const {
        std::vector<int> shown;
        for (int s = 0; s < kMenuSlots; ++s)
            if (placeChooser().items[s].shown) shown.push_back(s);
        return shown;
    }
    // The slots of the area whose markers are on the map, in the order they were placed.
    static std::vector<int> markedSlots(int area) {
        const auto& m = msgwin::markerState();
        std::vector<int> slots(m.placed, -1);
        for (int slot = 0; slot < msgwin::markerPlaceCount(area); ++slot) {
            const auto* place = msgwin::markerPlaceAt(area, slot);
            if (place->marker == msgwin::kNoMarker) continue;
            const int order = m.shownOrder[place->marker - 1];
            if (order > 0 && order <= m.placed) slots[order - 1] = slot;
        }
        return slots;
    }
};

TEST_F(ChooserTest, TheAreaMenuOpensOverTheCityMapWithTheLastArea) {
    graphics::setcglayer(1);
    EXPECT_EQ(chooseplace(true), -1);
    EXPECT_EQ(graphics::layerState().cgLayerOn, 0);
    EXPECT_EQ(msgwin::listWindow().x, 208);
    EXPECT_EQ(msgwin::listWindow().y, 144);
    EXPECT_EQ(msgwin::listWindow().n, 12);
    EXPECT_TRUE(traced("dispcitymap()"));
    EXPECT_EQ(msgwin::menuKind(), msgwin::AreaMenu);
    EXPECT_EQ(shownSlots(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(listRows().at(7), std::string(areaName(7)));
    EXPECT_EQ(openedOnSlot(), 1);
    EXPECT_EQ(getWork(kWorkArea), -1);
    // Later calls go on with the open menu.
    EXPECT_EQ(chooseplace(false), -1);
    EXPECT_EQ(countTraced("menuselect()"), 1);
    EXPECT_TRUE(msgwin::listWindow().active);
}

TEST_F(ChooserTest, ThePlaceMenuLeavesOutClosedPlacesButKeepsTheirSlots) {
    struct Case {
        bool flag300;
        int slot, place;
        std::vector<int> shown;
        std::vector<int> markers;
    };
    const Case cases[] = {
        {false, 3, 31, {0, 1, 3, 4, 5}, {0, 1, 3, 4}},
        {true, 2, 30, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        resetPlaceTable();
        setFlag(kFlagPlace30Open, c.flag300);
        // Area 4 chosen: its place menu waits over the area map with the markers.
        EXPECT_EQ(chooseWith({4}, 2), -1);
        EXPECT_EQ(msgwin::menuKind(), msgwin::PlaceMenu);
        EXPECT_EQ(shownSlots(), c.shown);
        EXPECT_EQ(markedSlots(4), c.markers);
        EXPECT_EQ(std::string(placeChooser().items[2].text), std::string(placeShortName(30)));
        EXPECT_EQ(getWork(kWorkArea), 4);
        menuAnswers = {c.slot};
        answerOpenMenu();
        EXPECT_EQ(chooseplace(false), c.place);
        // The choice takes the list and the markers away and gives the list its old style.
        EXPECT_FALSE(msgwin::listWindow().active);
        EXPECT_EQ(msgwin::markerState().placed, 0);
        EXPECT_EQ(msgwin::listWindow().x, 232);
        EXPECT_EQ(msgwin::listWindow().n, 9);
    }
}

TEST_F(ChooserTest, TheReturnItemLeadsBackToTheAreaMenuAndIsNeverChosen) {
    // Area 1, then its last item (the map), then area 0 and its first place.
    EXPECT_EQ(chooseWith({1}, 2), -1);
    EXPECT_EQ(std::string(placeChooser().items[3].text), std::string(placeShortName(kMapPlace)));
    EXPECT_EQ(placeChooser().items[3].shown, 1);
    menuAnswers = {3};
    answerOpenMenu();
    EXPECT_EQ(chooseplace(false), -1);
    // The area menu reopens over the city map, on the area chosen last.
    EXPECT_EQ(chooseplace(false), -1);
    EXPECT_EQ(msgwin::menuKind(), msgwin::AreaMenu);
    EXPECT_EQ(openedOnSlot(), 1);
    EXPECT_EQ(countTraced("dispcitymap()"), 2);
    EXPECT_EQ(chooseWith({0, 0}), 0);
}

TEST_F(ChooserTest, ThePlaceMenuStaysOpenUntilAChoice) {
    EXPECT_EQ(chooseWith({5}, 2), -1);  // area 5 chosen; its place menu waits
    EXPECT_EQ(msgwin::menuKind(), msgwin::PlaceMenu);
    const int opened = countTraced("menuselect()");
    EXPECT_EQ(openedOnSlot(), 0);
    menuAnswers = {kStillChoosing, 2};
    answerOpenMenu();
    EXPECT_EQ(chooseplace(false), -1);
    answerOpenMenu();
    EXPECT_EQ(chooseplace(false), 39);
    EXPECT_EQ(countTraced("dispcitymap()"), 1);
    EXPECT_EQ(countTraced("menuselect()"), opened);
}

}  // namespace
