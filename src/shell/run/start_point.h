// Where an author's try of the game starts: a day, an hour, a place and chosen words and
// flags, put into the day loop's state after a new game or a loaded slot.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shell {

struct StartSetting {
    bool flag = false;  // F<n> rather than W<n>
    int number = 0;
    int value = 0;
    bool operator==(const StartSetting&) const = default;
};

struct StartPoint {
    std::optional<int> day, hour, minute, place;
    std::vector<StartSetting> settings;  // in the order given; a later one wins
    bool given() const { return day || hour || place || !settings.empty(); }
};

// Said when start options come without a start that plays the day loop: they change nothing.
constexpr const char* kStartPointUnused =
    "--day, --hour, --place and --set change nothing without --new-game, --load-slot, "
    "--run-script or --watch FOLDER";

// Reads the start option args[i] (--day, --hour, --place, --set) and its value into point,
// moving i past the value. nullopt when args[i] is no start option; false with a one-line
// error when its value names no day, hour, place, word or flag.
std::optional<bool> parseStartOption(const std::vector<std::string>& args, size_t& i,
                                     StartPoint& point, std::string& error);

// The day's schedule must be in the medium for the day loop to play it: empty, or the line
// that refuses the start point.
std::string scheduleMissingFor(const StartPoint& point);
// Writes the start point into the scenario state: the calendar, the place and its map area,
// then each setting.
void applyStartPoint(const StartPoint& point);

}  // namespace shell
