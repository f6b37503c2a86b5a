// Every scene picture the display tables can reach, named by the engine's own tables and
// name rules: the backgrounds by day and by night, the character and event pictures, the city
// and area maps; with the opening and ending pictures, painted together on every processor.
#include <string>
#include <vector>

#include "graphics/name_tables.h"
#include "graphics/picture_names.h"
#include "medium/characters.h"
#include "medium/events.h"
#include "medium/image.h"
#include "medium/maps.h"
#include "medium/medium_parts.h"
#include "medium/menu_shade.h"
#include "medium/picture_jobs.h"
#include "medium/places.h"
#include "medium/sequences.h"

namespace vmtool {

namespace {

std::string systemName(std::string_view name) { return "SYSTEM\\" + std::string(name); }

// Background n shows place n; the key's last letter says day, night or the place's own light.
// The place is painted once for its background and the pictures composed from it; only the
// background takes the shade behind the script menus, which stand over it.
void addBackgrounds(std::vector<PictureJob>& jobs) {
    for (int n = 0; n < graphics::kBackgroundCount; ++n)
        for (std::string_view key : {graphics::dayBgKey(n), graphics::nightBgKey(n)})
            jobs.push_back(
                {graphics::pictureFile(key, graphics::kBackgroundSuffix),
                 [n, light = lightOfKey(key)] {
                     Canvas c = toCanvas(placeImage(n, light));
                     shadeBehindMenu(c);
                     return c;
                 }});
}

bool addCharacters(std::vector<PictureJob>& jobs, std::string& problem) {
    for (int n = 0; n < graphics::kCharacterPictureCount; ++n) {
        const std::string_view key = graphics::cgKey(n);
        const auto look = characterLook(key);
        if (!look) {
            problem =
                "character picture " + std::string(key) + ": no recipe for a key of this form";
            return false;
        }
        jobs.push_back({graphics::pictureFile(key, graphics::kCharacterSuffix),
                        [l = *look] { return paintCharacter(l); }, true});
    }
    return true;
}

void addEvents(std::vector<PictureJob>& jobs) {
    for (int n = 0; n < graphics::kEventPictureCount; ++n) {
        const std::string key(graphics::eventKey(n));
        jobs.push_back({graphics::pictureFile(key, graphics::kEventSuffix),
                        [key] { return paintEvent(key); }});
    }
}

// Areas 0 to 5 and the city map by their table names; area 6 has a day and a night map of
// its own, and area 7 shows a background (written with the backgrounds).
void addMaps(std::vector<PictureJob>& jobs) {
    constexpr int kAreasWithOneMap = 6;
    for (int area = 0; area < kAreasWithOneMap; ++area)
        jobs.push_back({systemName(graphics::areaName(area)),
                        [area] { return paintAreaMap(area, Light::Day, areaPlaces(area)); }});
    jobs.push_back({systemName(graphics::kArea6Day),
                    [] { return paintAreaMap(6, Light::Day, areaPlaces(6)); }});
    jobs.push_back({systemName(graphics::kArea6Night),
                    [] { return paintAreaMap(6, Light::Night, areaPlaces(6)); }});
    jobs.push_back({systemName(graphics::areaName(graphics::kCityMapArea)), paintCityMap});
}

}  // namespace

bool writeScenePictures(const std::filesystem::path& root, std::string& problem) {
    std::vector<PictureJob> jobs;
    // Sequence and event pictures first: they take longest, and wait for shared places.
    addSequencePictures(jobs);
    addEvents(jobs);
    if (!addCharacters(jobs, problem)) return false;
    addBackgrounds(jobs);
    addMaps(jobs);
    return writePictureJobs(root, jobs, problem);
}

}  // namespace vmtool
