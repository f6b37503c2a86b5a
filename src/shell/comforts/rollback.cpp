// Rollback: the points of the day's pages and menus, the game frozen on a past one, and the
// way back to the game as it was left.
#include "shell/comforts/rollback.h"

#include <algorithm>
#include <optional>

#include "core/game_state.h"
#include "core/state_registry.h"
#include "shell/comforts/parts.h"
#include "shell/comforts/rollback_history.h"

namespace shell::comforts {
namespace {

constexpr size_t kKeptPoints = 1000;

struct RollbackState {
    PointHistory points{kKeptPoints};
    bool due = false;
    long dueId = 0;
    // The game as the first step back left it, while it stands on a past point.
    std::optional<core::GameSnapshot> present;
    // The game as it runs still shows the newest point's page or menu, so a step back goes
    // to the point before it.
    bool onNewest = false;
};

RollbackState& rollback() {
    static RollbackState instance;
    return instance;
}

bool pointsTaken() { return comfortsState().on.rollback; }

// Where the day's pages and menus are shown; every other mode is a stop.
bool dayMode() {
    const int mode = core::getMode();
    return mode == core::Day || mode == core::WaitIcon;
}

// The places the player can stand on: the points, then the game as it was left, which
// stands for the newest point while it still shows that point's page or menu.
size_t presentPlace() {
    const auto& r = rollback();
    return r.points.size() - (r.onNewest ? 1 : 0);
}

size_t currentPlace() {
    const auto& r = rollback();
    return r.present ? r.points.cursor() : presentPlace();
}

void standOn(size_t place) {
    auto& r = rollback();
    if (place >= presentPlace()) {
        core::restoreGame(*r.present);
        r.present.reset();
        r.points.cursorToNewest();
        return;
    }
    if (!r.present) r.present = core::snapshotGame();
    r.points.restore(place);
}

}  // namespace

void notePointDue() {
    if (!pointsTaken()) return;
    auto& r = rollback();
    r.due = true;
    r.dueId = core::gameGlobals().frameCounter;
}

void rollbackAfterFrame() {
    auto& r = rollback();
    if (r.present) return;
    if (!pointsTaken() || !dayMode()) {
        forgetPoints();
        return;
    }
    const bool waiting = pageOrMenuWaiting();
    // A page drawn on the way, which the frame took off again, is no place to stand on.
    if (r.due && waiting) {
        r.due = false;
        r.points.take(r.dueId);
        r.onNewest = true;
        return;
    }
    r.due = false;
    if (!waiting) r.onNewest = false;
}

bool rollbackBrowsing() { return rollback().present.has_value(); }

bool stepBack(int points) {
    const size_t from = currentPlace();
    if (points <= 0 || from == 0) return false;
    standOn(from > static_cast<size_t>(points) ? from - static_cast<size_t>(points) : 0);
    return true;
}

bool stepForward(int points) {
    if (points <= 0 || !rollbackBrowsing()) return false;
    standOn(std::min(currentPlace() + static_cast<size_t>(points), presentPlace()));
    return true;
}

void returnToPresent() {
    if (rollbackBrowsing()) standOn(presentPlace());
}

void resumeFromPoint() {
    auto& r = rollback();
    if (!r.present) return;
    r.present.reset();
    r.points.dropAfterCursor();
    r.onNewest = true;
}

bool stepBackToPoint(long id) {
    auto& r = rollback();
    for (size_t i = 0; i < r.points.size(); ++i) {
        if (r.points.idAt(i) != id) continue;
        if (i == currentPlace()) return true;
        if (i >= presentPlace() && !r.present) return true;
        standOn(i);
        return true;
    }
    return false;
}

void forgetPoints() {
    auto& r = rollback();
    r.points.clear();
    r.present.reset();
    r.due = r.onNewest = false;
}

size_t rollbackPointCount() { return rollback().points.size(); }

void resetRollback() { rollback() = RollbackState{}; }

namespace {
// The points are this run's: a snapshot or a save never holds them.
[[maybe_unused]] const bool entered =
    core::enterRunRecord<&rollback>("shell.rollback", core::StateFloor::Shell, resetRollback);
}  // namespace

}  // namespace shell::comforts
