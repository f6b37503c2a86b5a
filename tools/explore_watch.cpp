// Reads, after each frame, how a path ends, what waits for the player and the story's state.
#include "explore_watch.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "core/game_state.h"
#include "core/run_report.h"
#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "script/day_loop.h"
#include "script/interpreter.h"

namespace vmtool::explore {

namespace {

namespace fs = std::filesystem;

// The scenario's and the interpreter's records come apart from these: see storyKey().
constexpr std::array<std::string_view, 7> kStoryRecords = {
    "core.scene_buffers", "msgwin.scene_record",  "script.day_loop",    "script.scene_run",
    "script.places",      "script.place_chooser", "script.scene_loader"};

}  // namespace

std::optional<Outcome> outcomeNow() {
    const auto& report = core::runReport();
    if (report.fatal || core::gameGlobals().exitPosted)
        return Outcome{Outcome::Fatal, 0, 0,
                       report.errors.empty() ? "a fatal exit" : report.errors.front()};
    if (!report.errors.empty()) return Outcome{Outcome::Error, 0, 0, report.errors.front()};
    const int mode = core::getMode();
    const int result = script::dayLoop().lastResult;
    const bool endingScreen =
        mode == core::EndingCredits || mode == core::EndingCreditsFinale || mode == core::ClosingPicture;
    if ((endingScreen && script::startsEnding(result)) || result == script::kResultQuit)
        return Outcome{Outcome::Ending, result, core::getWork(core::kWorkEnding), {}};
    return std::nullopt;
}

void forgetErrors() {
    auto& report = core::runReport();
    report.errors.clear();
    report.fatal = false;
    report.fatalNotice.clear();
    report.fatalNoticeShown = false;
}

Waiting whatWaits() {
    const int mode = core::getMode();
    if (mode == core::SaveScreen || mode == core::LoadScreen || mode == core::Options)
        return Waiting::SystemScreen;
    if (mode == core::WaitIcon || mode == core::WaitReturn || mode == core::WaitClickReturn)
        return Waiting::Click;
    if (mode == core::Day && core::gameGlobals().menuPending && msgwin::listvisible() &&
        msgwin::listWindow().highlighted != msgwin::kNotDrawn && msgwin::menuState().shown > 0)
        return Waiting::Menu;
    return Waiting::Nothing;
}

int menuItems() { return msgwin::menuState().shown; }
int menuHighlighted() { return msgwin::listWindow().highlighted; }

int dayNow() { return core::getWork(core::kWorkDay); }

uint64_t storyKey() {
    core::StateHasher h;
    for (const core::StateRecord* r : core::stateRecords())
        for (std::string_view name : kStoryRecords)
            if (r->name == name) r->hashLive(h);
    // The background last drawn is drawn again after an event picture: a picture, which the
    // story's course does not depend on, and which every place a path came from sets apart.
    core::ScenarioState scenario = core::scenario();
    scenario.work[core::kWorkLastBackground] = 0;
    h.value(scenario);
    // Where each menu's highlight stands when it opens again changes how many key presses
    // reach an item, not where the item leads.
    script::InterpreterState interpreter = script::interpreter();
    for (script::MenuEntry& entry : interpreter.entries) entry.cursor = 0;
    script::hashState(h, interpreter);
    return h.digest();
}

shell::CommandLine newGameCommandLine(const std::string& install, int guide) {
    shell::CommandLine cl;
    cl.platform.headless = true;
    cl.platform.frames = 1000000000L;
    cl.newGame = true;
    cl.newGameGuide = guide;
    cl.sourceDir.push_back('.');  // the current folder: the medium (InMedium)
    cl.installDir = fs::absolute(install).string();
    return cl;
}

InMedium::InMedium(const std::string& medium) : home_(fs::current_path()) {
    fs::current_path(medium);
}

InMedium::~InMedium() { fs::current_path(home_); }

}  // namespace vmtool::explore
