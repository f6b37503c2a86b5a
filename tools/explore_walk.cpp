// The explorer's walk: a depth-first search over the menus of a new game, each menu's state
// kept as a registry snapshot with the headless loop's point, each item tried from a copy.
#include "explore_walk.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <unordered_set>

#include "core/run_report.h"
#include "core/scene_buffers.h"
#include "core/state_registry.h"
#include "explore_watch.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "script/script_hooks.h"
#include "shell/window/app.h"

namespace vmtool::explore {

namespace {

namespace fs = std::filesystem;
using platform::InputEvent;

// Frames between two inputs, so that a key's release is seen before the next press.
constexpr long kInputGap = 3;
// Key presses that may move a highlight before the menu is taken for stuck.
constexpr int kMovesAllowed = 64;

// A path's input and the menu states it passed, shared by the branches that continue it.
class Walker;
// The observers in walk capture nothing and reach the running Walker through this pointer. It is
// set before the game starts and cleared after, so only one walk can run at a time.
Walker* walker = nullptr;

// A list with the newest element first, whose nodes do not change once made. Appending makes one
// node that points to the old list, so the items of a menu reached after 100 inputs share those
// 100 nodes.
template <class T>
struct Chain {
    T value;
    std::shared_ptr<const Chain> before;
};
template <class T>
using ChainPtr = std::shared_ptr<const Chain<T>>;

// What is needed to stand at a menu again. The menu's pending items share one Branch, so the
// snapshot is taken once and lives until the last of them is dropped.
struct Branch {
    core::GameSnapshot game;
    std::shared_ptr<const platform::headless::LoopPoint> point;
    ChainPtr<InputEvent> input;
    ChainPtr<uint64_t> passed;
};

struct Pending {
    std::shared_ptr<const Branch> from;
    int item;
};

// Driven by onFrame: it watches the game, sends clicks and keys, and at a new menu stores a Branch
// with one Pending per item. When a path ends, whether by an ending, a problem, a limit or a known
// state, nextPath puts the game back to a stored menu and sets wanted_ to the item to choose
// there. The loop stops when no items are left or a limit is reached.
class Walker {
public:
    explicit Walker(const WalkLimits& limits) : limits_(limits) {}

    WalkResult result;

    void onFrame(long frame) {
        ++result.frames;
        if (first_) {
            first_ = false;
            core::runReport().echo = false;
            startDay_ = dayNow();
            progress_ = frame;
        }
        // The outcome is tested before the day limit, so an ending that arrives on the limit day
        // still counts. With start day 1 and 8 days, paths are cut from day 9.
        if (const std::optional<Outcome> outcome = outcomeNow()) return ended(*outcome, frame);
        if (dayNow() >= startDay_ + limits_.days) return cut(result.cutByDays);
        // progress_ moves on with a click, a chosen item or a new path, but not with mere moves of
        // the highlight.
        if (frame - progress_ > limits_.framesPerStep)
            return problem({Problem::Hang,
                            "no menu and no ending for " + std::to_string(limits_.framesPerStep) +
                                " frames",
                            {}, frame});
        const Waiting waiting = whatWaits();
        if (waiting == Waiting::SystemScreen) return cut(result.cutAtSystem);
        if (frame < nextInput_) return;
        // Must come before the menu test: after nextPath the restored menu waits again, and branch
        // would find its key in passed_ and count a loop instead of choosing the item.
        if (wanted_ >= 0) return moveTowardsWanted(waiting, frame);
        if (waiting == Waiting::Menu) return branch();
        if (waiting == Waiting::Click) {
            send({InputEvent::Click, 0}, frame);
            progress_ = frame;
        }
    }

private:
    void send(InputEvent event, long frame) {
        // Sent at frame 10, an event falls due at 11 and the next may be sent from 13 on.
        event.frame = frame + 1;
        platform::headless::scheduleInput(event);
        input_ = std::make_shared<const Chain<InputEvent>>(Chain<InputEvent>{event, input_});
        nextInput_ = frame + kInputGap;
    }

    void moveTowardsWanted(Waiting waiting, long frame) {
        // The menu may not be up yet after a restore; the hang limit still bounds the wait.
        if (waiting != Waiting::Menu) return;
        const int highlighted = menuHighlighted();
        if (highlighted == wanted_) {
            send({InputEvent::Key, 0, platform::kVkReturn}, frame);
            // Clearing wanted_ lets the next menu be explored as a new one.
            wanted_ = -1;
            progress_ = frame;
            return;
        }
        if (++moves_ > kMovesAllowed)
            return problem({Problem::Error,
                            "the highlight does not reach item " + std::to_string(wanted_), {},
                            frame});
        // From item 0 to item 3 this sends three Downs, one per call, and then Return is sent
        // above.
        send({InputEvent::Key, 0, highlighted < wanted_ ? platform::kVkDown : platform::kVkUp},
             frame);
    }

    // A menu: explored once by its story state; a state met again on its own path is a loop.
    void branch() {
        ++result.states;
        const uint64_t key = storyKey();
        // The path's own keys are also in seen_, so this test must come first for loops to be
        // counted.
        for (const Chain<uint64_t>* p = passed_.get(); p; p = p->before.get())
            if (p->value == key) {
                ++result.loops;
                return nextPath();
            }
        // A state met again is left, even where this path is the shorter: walking it again
        // each time a shorter way turns up multiplies the walk beyond use on a real story.
        if (!seen_.insert(key).second) return nextPath();
        ++result.distinct;
        auto b = std::make_shared<Branch>();
        b->game = core::snapshotGame();
        b->point = platform::headless::takeLoopPoint();
        b->input = input_;
        b->passed = std::make_shared<const Chain<uint64_t>>(Chain<uint64_t>{key, passed_});
        // Pushed from last to first, so that the first item is on top of the stack and tried next.
        for (int item = menuItems() - 1; item >= 0; --item) pending_.push_back({b, item});
        nextPath();
    }

    void ended(const Outcome& o, long frame) {
        if (o.kind != Outcome::Ending)
            return problem({o.kind == Outcome::Fatal ? Problem::Fatal : Problem::Error, o.message,
                            {}, frame});
        Ending& e = result.endings[{o.code, o.w47}];
        // An empty input marks an entry just made by the lookup; otherwise the way with the lower
        // frame is kept.
        if (e.input.empty() || frame < e.frame) e = {o.code, o.w47, inputNow(), frame};
        nextPath();
    }

    void problem(Problem p) {
        p.input = inputNow();
        bool known = false;
        // The same kind and message count as one problem, kept with its earliest frame and that
        // path's input.
        for (Problem& q : result.problems)
            if (q.kind == p.kind && q.message == p.message) {
                known = true;
                if (p.frame < q.frame) q = p;
            }
        if (!known) result.problems.push_back(std::move(p));
        nextPath();
    }

    void cut(long& count) {
        ++count;
        nextPath();
    }

    Input inputNow() const {
        Input in;
        // The chain runs from newest to oldest, so inserting at the front restores the order of
        // play.
        for (const Chain<InputEvent>* p = input_.get(); p; p = p->before.get())
            in.insert(in.begin(), p->value);
        return in;
    }

    bool outOfTime() const {
        // A limit of zero or less is off. The test runs only between paths, so a path under way is
        // finished first.
        if (limits_.states > 0 && result.distinct >= limits_.states) return true;
        if (limits_.seconds <= 0) return false;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began_;
        return spent.count() > limits_.seconds;
    }

    // Callers must return at once, since the game and the path's fields now belong to another
    // path.
    void nextPath() {
        forgetErrors();
        if (pending_.empty() || outOfTime()) {
            // Counts the items dropped untried; this adds 0 when the walk ran out of items by
            // itself.
            result.cutByTime += long(pending_.size());
            pending_.clear();
            platform::headless::endLoop();
            return;
        }
        // Copied before the pop, so the Branch stays alive while it is restored, even for its last
        // item.
        const Pending next = pending_.back();
        pending_.pop_back();
        core::restoreGame(next.from->game);
        platform::headless::resumeFromLoopPoint(next.from->point);
        input_ = next.from->input;
        passed_ = next.from->passed;
        wanted_ = next.item;
        moves_ = 0;
        // The frame count goes back to the menu's frame, so times from the path just left would
        // delay input and distort the hang limit.
        nextInput_ = 0;
        progress_ = platform::headless::loopPointFrame(*next.from->point);
    }

    WalkLimits limits_;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    bool first_ = true;
    int startDay_ = 0;
    std::vector<Pending> pending_;
    std::unordered_set<uint64_t> seen_;
    ChainPtr<InputEvent> input_;
    ChainPtr<uint64_t> passed_;
    int wanted_ = -1;
    int moves_ = 0;
    long nextInput_ = 0;
    long progress_ = 0;
};

}  // namespace

WalkResult walk(const WalkStart& start, const WalkLimits& limits) {
    fs::create_directories(fs::path(start.scratch) / "SaveData");
    Walker w(limits);
    walker = &w;
    platform::headless::reset();
    platform::headless::setFrameObserver([](long frame) { walker->onFrame(frame); });
    // The game installs its own hooks as it starts, before the loop's first pass loads a scene.
    platform::headless::setLoopStartObserver([] {
        script::scriptHooks().scriptFetched = [](const std::string& member) {
            // A member is recorded only when the scene buffer holds a script after the fetch.
            if (core::sceneBuffers().scriptLength > 0) walker->result.scenes.insert(member);
        };
    });
    const auto began = std::chrono::steady_clock::now();
    {
        const InMedium in(start.medium);
        shell::runApplication(newGameCommandLine(start.scratch, start.guide));
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
    w.result.seconds = spent.count();
    platform::headless::setFrameObserver(nullptr);
    platform::headless::setLoopStartObserver(nullptr);
    walker = nullptr;
    // A member of a local is not moved implicitly, so without std::move the result would be
    // copied.
    return std::move(w.result);
}

std::string inputScript(const Input& input) {
    std::ostringstream out;
    for (const InputEvent& e : input) {
        out << e.frame << ' ';
        if (e.kind == InputEvent::Click) {
            out << "click\n";
        } else if (e.key == platform::kVkReturn) {
            out << "key RETURN\n";
        } else {
            // Any key other than Return and Down is written as UP, which holds because the Walker
            // sends only these three. A line reads like "15 key DOWN".
            out << "key " << (e.key == platform::kVkDown ? "DOWN" : "UP") << '\n';
        }
    }
    return out.str();
}

}  // namespace vmtool::explore
