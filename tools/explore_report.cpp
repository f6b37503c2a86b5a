// Writes the explorer's summary, its JSON and the replaying --input files.
#include "explore_report.h"

#include <cctype>
#include <filesystem>
#include <fstream>

namespace vmtool::explore {

namespace {

namespace fs = std::filesystem;

// Turns the walks' results into replay files, a text summary and JSON. writeInputs returns the
// file paths in a fixed order: guide by guide, endings before problems. writeSummary and writeJson
// receive that list and step through it with a running index instead of looking names up, so all
// three must visit endings and problems in the same order. Both reports take scene names through
// sceneNames and work out the unloaded scenes with neverLoaded.
const char* kindName(Problem::Kind kind) {
    switch (kind) {
        case Problem::Error: return "error";
        case Problem::Fatal: return "fatal exit";
        case Problem::Hang: return "hang";
    }
    return "";
}

// Quotes and backslashes are escaped, and control characters become spaces, so a line break in a
// message cannot break the JSON string.
std::string jsonText(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // The cast matters where char is signed: byte 0xE9 would be -23 there and be taken for
            // a control character.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::set<std::string> neverLoaded(const std::vector<GuideWalk>& walks,
                                  const std::set<std::string>& scenarioScenes) {
    // Starts from all scenario scenes and strikes out those loaded by some guide. The match is
    // exact, against the capitals sceneNames gives. Without a scenario the set is empty, and so is
    // the result.
    std::set<std::string> left = scenarioScenes;
    for (const GuideWalk& w : walks)
        for (const std::string& scene : sceneNames(w.result.scenes)) left.erase(scene);
    return left;
}

}  // namespace

std::set<std::string> sceneNames(const std::set<std::string>& members) {
    std::set<std::string> names;
    for (const std::string& m : members) {
        // Folder and extension are dropped and letters capitalized, so sa010c.vms and SA010C.VMS
        // count as one scene.
        std::string name = fs::path(m).stem().string();
        for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
        names.insert(name);
    }
    return names;
}

std::vector<std::string> writeInputs(const std::vector<GuideWalk>& walks,
                                     const std::string& folder) {
    fs::create_directories(folder);
    std::vector<std::string> files;
    // The path is added to the list in the same step as the file is written, which keeps the list
    // in the order of the calls.
    const auto write = [&](const std::string& name, const std::string& comment,
                           const Input& input) {
        const std::string file = (fs::path(folder) / name).string();
        std::ofstream(file) << "# " << comment << "\n" << inputScript(input);
        files.push_back(file);
    };
    for (const GuideWalk& w : walks) {
        const std::string g = "guide" + std::to_string(w.guide);
        // Endings are keyed by code and W47, so the names are distinct within a guide: code 3 with
        // W47 = 5 for guide 2 gives guide2_ending3_w5.txt.
        for (const auto& [key, e] : w.result.endings)
            write(g + "_ending" + std::to_string(e.code) + "_w" + std::to_string(e.w47) + ".txt",
                  "EXIT " + std::to_string(e.code) + ", W47 = " + std::to_string(e.w47) +
                      ": Velmoranth --headless --new-game " + std::to_string(w.guide) +
                      " --input THIS",
                  e.input);
        // Problems have no short key, so they are numbered from 1 within each guide.
        int n = 0;
        for (const Problem& p : w.result.problems)
            write(g + "_problem" + std::to_string(++n) + ".txt",
                  std::string(kindName(p.kind)) + ": " + p.message, p.input);
    }
    return files;
}

void writeSummary(std::ostream& out, const std::vector<GuideWalk>& walks,
                  const std::set<std::string>& scenarioScenes,
                  const std::vector<std::string>& inputs) {
    size_t file = 0;
    // Endings are printed after the problems but must take their paths first, as writeInputs lists
    // them first. Their lines are therefore built here and held back.
    std::vector<std::string> endingLines;
    for (const GuideWalk& w : walks) {
        for (const auto& [key, e] : w.result.endings)
            endingLines.push_back("guide " + std::to_string(w.guide) + ": EXIT " +
                                  std::to_string(e.code) + ", W47 = " + std::to_string(e.w47) +
                                  " at frame " + std::to_string(e.frame) + ": " +
                                  inputs.at(file++));
        for (const Problem& p : w.result.problems)
            out << "guide " << w.guide << ": " << kindName(p.kind) << ": " << p.message
                << " (frame " << p.frame << "): " << inputs.at(file++) << "\n";
    }
    // With no scenario given nothing can be missing, and the line is left out.
    const std::set<std::string> left = neverLoaded(walks, scenarioScenes);
    if (!left.empty()) {
        out << "scenes never loaded:";
        for (const std::string& s : left) out << ' ' << s;
        out << "\n";
    }
    for (const std::string& line : endingLines) out << line << "\n";
    for (const GuideWalk& w : walks) {
        const WalkResult& r = w.result;
        out << "guide " << w.guide << ": " << sceneNames(r.scenes).size() << " scenes, "
            << r.states << " states, " << r.distinct << " distinct, " << r.loops << " loops; cut: "
            << r.cutByDays << " by the days, " << r.cutAtSystem << " at the system screens, "
            << r.cutByTime << " by the time or states; " << r.frames << " frames\n";
    }
}

void writeJson(std::ostream& out, const std::vector<GuideWalk>& walks,
               const std::set<std::string>& scenarioScenes,
               const std::vector<std::string>& inputs) {
    // Runs on across all guides and must not restart for each one. With two endings and one
    // problem in the first guide, the second guide begins at index 3. at() throws if the list is
    // too short.
    size_t file = 0;
    out << "{\"guides\":[";
    for (size_t i = 0; i < walks.size(); ++i) {
        const WalkResult& r = walks[i].result;
        out << (i ? "," : "") << "{\"guide\":" << walks[i].guide << ",\"endings\":[";
        // Set again before each array: the first element goes without a comma, and an empty array
        // stays valid.
        bool first = true;
        for (const auto& [key, e] : r.endings) {
            out << (first ? "" : ",") << "{\"code\":" << e.code << ",\"w47\":" << e.w47
                << ",\"frame\":" << e.frame << ",\"input\":" << jsonText(inputs.at(file++)) << "}";
            first = false;
        }
        out << "],\"problems\":[";
        first = true;
        for (const Problem& p : r.problems) {
            out << (first ? "" : ",") << "{\"kind\":" << jsonText(kindName(p.kind))
                << ",\"message\":" << jsonText(p.message) << ",\"frame\":" << p.frame
                << ",\"input\":" << jsonText(inputs.at(file++)) << "}";
            first = false;
        }
        out << "],\"scenes\":[";
        first = true;
        for (const std::string& s : sceneNames(r.scenes)) {
            out << (first ? "" : ",") << jsonText(s);
            first = false;
        }
        out << "],\"states\":" << r.states << ",\"distinct\":" << r.distinct
            << ",\"loops\":" << r.loops << ",\"cutByDays\":" << r.cutByDays
            << ",\"cutAtSystem\":" << r.cutAtSystem << ",\"cutByTime\":" << r.cutByTime
            << ",\"frames\":" << r.frames << ",\"seconds\":" << r.seconds << "}";
    }
    // The scenes some guide's walk loaded, as the story's map reads them to mark what it reached.
    std::set<std::string> loaded;
    for (const GuideWalk& w : walks)
        for (const std::string& s : sceneNames(w.result.scenes)) loaded.insert(s);
    out << "],\"scenes_loaded\":[";
    bool first = true;
    for (const std::string& s : loaded) {
        out << (first ? "" : ",") << jsonText(s);
        first = false;
    }
    out << "],\"neverLoaded\":[";
    first = true;
    for (const std::string& s : neverLoaded(walks, scenarioScenes)) {
        out << (first ? "" : ",") << jsonText(s);
        first = false;
    }
    out << "]}\n";
}

}  // namespace vmtool::explore
