// Writes the story's map in Graphviz's DOT language: a cluster of schedule rows per day, a box
// per scene with the flags and words it sets and tests, a record per menu, an octagon per
// ending; with an explorer's result, the scenes never reached apart and the loads taken bold.
#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>

#include "graph_story.h"
#include "script/places.h"
#include "script/scenario_names.h"

namespace vmtool {

namespace {

// A DOT string: quotes escaped, line ends as \n, and backslashes doubled unless the text is
// a record label, whose own escapes (recordField) must reach Graphviz as they stand.
std::string dotString(const std::string& text, bool record = false) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '"' || (c == '\\' && !record)) out += '\\';
        out += c;
    }
    return out + "\"";
}

// A record field's text: the characters a record label gives meaning to are escaped.
std::string recordField(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::string_view("{}|<>\\").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string numbers(const char* head, const std::set<int>& set) {
    if (set.empty()) return "";
    std::string out = std::string("\n") + head;
    for (int n : set) out += " " + std::to_string(n);
    return out;
}

std::string hours(const StorySlot& s) {
    const auto two = [](int h) { return (h < 10 ? "0" : "") + std::to_string(h); };
    return s.firstHour == s.lastHour ? two(s.firstHour) : two(s.firstHour) + "-" + two(s.lastHour);
}

std::string endingId(const std::pair<int, int>& exit) {
    if (exit.first >= 0) return "back to the day";
    return "EXIT " + std::to_string(exit.first) +
           (exit.second == kUnsetEnding ? "" : ", W47 = " + std::to_string(exit.second));
}

std::string menuId(const std::string& scene, int position) {
    return scene + "#menu" + std::to_string(position);
}

class DotWriter {
public:
    DotWriter(const StoryMap& map, const StoryExplored* explored)
        : map_(map), explored_(explored) {}
    std::string write();

private:
    const StoryMap& map_;
    const StoryExplored* explored_;
    std::ostringstream out_;
    std::set<std::string> drawn_;          // nodes already written
    std::set<std::string> missing_;        // loaded or scheduled, with no source
    std::map<std::string, bool> endings_;  // node -> an ending (not back to the day)

    bool reached(const std::string& scene) const {
        return !explored_ || explored_->reached.count(scene);
    }
    bool defaultLoaded_ = false;

    void note(const std::string& target) {
        if (target == kPlaceDefault)
            defaultLoaded_ = true;
        else if (!map_.scenes.count(target))
            missing_.insert(target);
    }
    void leads(const std::string& from, const std::string& scene, const StoryLeads& l,
               bool fromItem);
    void sceneNode(const std::string& name, const StoryScene& scene);
    void schedules();
    void flagLinks();
    void variants();
};

void DotWriter::leads(const std::string& from, const std::string& scene, const StoryLeads& l,
                      bool fromItem) {
    for (const auto& to : l.loads) {
        if (to.empty()) continue;
        note(to);
        const bool taken = explored_ && explored_->taken.count({scene, to});
        out_ << "  " << from << " -> " << dotString(to) << " [label=\"LOADSC\""
             << (taken ? ", penwidth=3, color=\"#1f5fbf\"" : "") << "];\n";
    }
    for (const auto& exit : l.exits) {
        // A scene that ends with a code of 0 or more hands back to the day loop: drawn only
        // where a menu item says so, since every scene's course ends there.
        if (exit.first >= 0 && !fromItem) continue;
        endings_[endingId(exit)] = exit.first < 0;
        out_ << "  " << from << " -> " << dotString(endingId(exit)) << ";\n";
    }
    for (int menu : l.menus)
        out_ << "  " << from << " -> " << dotString(menuId(scene, menu)) << " [style=dashed];\n";
}

void DotWriter::sceneNode(const std::string& name, const StoryScene& scene) {
    std::string label = name + numbers("sets F", scene.flagsSet) +
                        numbers("tests F", scene.flagsTested) + numbers("sets W", scene.wordsSet) +
                        numbers("tests W", scene.wordsTested);
    if (!scene.built) label += "\n(does not assemble)";
    out_ << "  " << dotString(name) << " [shape=box, label=" << dotString(label)
         << (reached(name) ? "" : ", style=dashed, color=gray50, fontcolor=gray50") << "];\n";
    for (const auto& menu : scene.menus) {
        std::string record = "{" + recordField("menu of " + name);
        for (size_t i = 0; i < menu.items.size(); ++i)
            record += "|<i" + std::to_string(i) + ">" + recordField(menu.items[i].label);
        out_ << "  " << dotString(menuId(name, menu.position))
             << " [shape=record, label=" << dotString(record + "}", true) << "];\n";
    }
}

void DotWriter::schedules() {
    int day = -1;
    for (const auto& s : map_.slots) {
        if (s.day != day) {
            if (day >= 0) out_ << "  }\n";
            day = s.day;
            out_ << "  subgraph cluster_day" << day
                 << " {\n    label=" << dotString("day " + std::to_string(day)) << ";\n";
        }
        const std::string row = "day " + std::to_string(day) + " place " + std::to_string(s.place);
        if (drawn_.insert(row).second) {
            const char* name = script::placeLongNameUtf8(s.place);
            out_ << "    " << dotString(row) << " [shape=plaintext, label="
                 << dotString("place " + std::to_string(s.place) +
                              (name ? std::string(" ") + name : ""))
                 << "];\n";
        }
    }
    if (day >= 0) out_ << "  }\n";
    // The opening scene starts every cycle of the day, before the schedule's scene.
    const std::string opening = sceneOfWord(script::kOpeningLetter << 8 | script::kOpeningNumber);
    if (map_.scenes.count(opening))
        out_ << "  \"every cycle\" [shape=plaintext];\n  \"every cycle\" -> " << dotString(opening)
             << ";\n";
    for (const auto& s : map_.slots) {
        if (s.scene.empty()) continue;
        note(s.scene);
        out_ << "  "
             << dotString("day " + std::to_string(s.day) + " place " + std::to_string(s.place))
             << " -> " << dotString(s.scene) << " [label=" << dotString(hours(s)) << "];\n";
    }
}

// A character's scene names its variant A; the level picks C or D where the scenario has them,
// and at level 0 the character's scene 000 plays instead (docs/scenario-folder.md).
void DotWriter::variants() {
    const auto edge = [&](const std::string& from, const std::string& to, const char* level) {
        if (map_.scenes.count(from) && map_.scenes.count(to))
            out_ << "  " << dotString(from) << " -> " << dotString(to)
                 << " [style=dashed, label=" << dotString(level) << "];\n";
    };
    for (const auto& [name, scene] : map_.scenes) {
        const bool character = name.size() == 6 && name[0] == 'S' && name[1] >= 'A' &&
                               name[1] < char('A' + script::kCharacterLetters) &&
                               std::isdigit(static_cast<unsigned char>(name[2]));
        if (!character) continue;
        const std::string a = name.substr(0, 5) + "A";
        if (name.back() == 'C') edge(a, name, "level 6+");
        if (name.back() == 'D') edge(a, name, "level 11+");
        const int number = std::atoi(name.substr(2, 3).c_str());
        if (name.back() == 'A' && number != 0 && script::levelZeroFallback(0, number))
            edge(name, name.substr(0, 2) + "000A", "level 0");
    }
}

// A flag set in one scene and tested in another joins them, dotted, with the flags named.
void DotWriter::flagLinks() {
    for (const auto& [setter, a] : map_.scenes)
        for (const auto& [tester, b] : map_.scenes) {
            if (setter == tester) continue;
            std::string flags;
            for (int f : a.flagsSet)
                if (b.flagsTested.count(f))
                    flags += (flags.empty() ? "F" : " F") + std::to_string(f);
            if (!flags.empty())
                out_ << "  " << dotString(setter) << " -> " << dotString(tester)
                     << " [style=dotted, arrowhead=open, label=" << dotString(flags) << "];\n";
        }
}

std::string DotWriter::write() {
    out_ << "digraph story {\n  rankdir=LR;\n  node [fontname=\"AR PL UMing CN\"];\n"
            "  edge [fontname=\"AR PL UMing CN\", fontsize=10];\n";
    schedules();
    if (explored_)
        out_ << "  subgraph cluster_unreached {\n    label=\"never reached\";\n    style=dashed;\n";
    for (const auto& [name, scene] : map_.scenes)
        if (!reached(name)) sceneNode(name, scene);
    if (explored_) out_ << "  }\n";
    for (const auto& [name, scene] : map_.scenes)
        if (reached(name)) sceneNode(name, scene);
    for (const auto& [name, scene] : map_.scenes) {
        leads(dotString(name), name, scene.leads, false);
        for (const auto& menu : scene.menus)
            for (size_t i = 0; i < menu.items.size(); ++i)
                leads(dotString(menuId(name, menu.position)) + ":i" + std::to_string(i), name,
                      menu.items[i].leads, true);
    }
    variants();
    flagLinks();
    for (const auto& name : missing_)
        out_ << "  " << dotString(name)
             << " [shape=box, color=red, fontcolor=red, label=" << dotString(name + "\n(no source)")
             << "];\n";
    for (const auto& [id, ending] : endings_)
        out_ << "  " << dotString(id)
             << (ending ? " [shape=doubleoctagon];\n" : " [shape=ellipse];\n");
    if (defaultLoaded_)
        out_ << "  " << dotString(kPlaceDefault) << " [shape=ellipse, style=dotted];\n";
    out_ << "}\n";
    return out_.str();
}

}  // namespace

std::string storyDot(const StoryMap& map, const StoryExplored* explored) {
    return DotWriter(map, explored).write();
}

}  // namespace vmtool
