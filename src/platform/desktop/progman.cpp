// The Program Manager's command language, interpreted into freedesktop menu files.
#include "platform/desktop/progman.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/desktop/desktop_entry.h"
#include "platform/host/gbk_text.h"
#include "platform/host/host_files.h"
#include "platform/platform.h"

namespace platform::progman {
namespace {

// One instance serves the whole process, so a group made current by one execute call still
// receives the items of the next, until reset or the group's deletion.
struct ProgmanState {
    std::string currentGroup;  // UTF-8; empty: none
};

ProgmanState& state() {
    static ProgmanState instance;
    return instance;
}

struct Command {
    std::string name;
    std::vector<std::string> args;  // UTF-8, blanks and one pair of quotes taken off
};

std::string trimBlanks(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

// Splits "[Name(a,"b,c")][Other()]" into commands; a GBK trail byte is never taken for a
// bracket. False on anything else, or on text that is not GBK.
bool parse(std::string_view text, std::vector<Command>& out) {
    // A single index walks the whole text. Each turn of the outer loop reads one bracketed
    // command, and the only successful way out is the end of the text between two commands, so an
    // empty or blank string is valid and yields none.
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    while (true) {
        skipBlanks();
        if (i == text.size()) return true;
        if (text[i++] != '[') return false;
        // The name is everything up to the first parenthesis, so a command without parentheses
        // makes the whole string malformed.
        size_t open = text.find('(', i);
        if (open == std::string_view::npos) return false;
        Command command{trimBlanks(text.substr(i, open - i)), {}};
        i = open + 1;
        std::string arg;
        bool quoted = false, closed = false;
        for (; i < text.size() && !closed; ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            // Both bytes are copied together, so the second is never tested as a quote, comma or
            // parenthesis.
            if (isGbkLeadByte(c) && i + 1 < text.size()) {
                arg += text.substr(i, 2);
                ++i;
            } else if (c == '"') {
                // The quotes stay in the argument for now. They shield blanks just inside them
                // from trimBlanks, and the outer pair comes off only after the split.
                quoted = !quoted;
                arg += char(c);
            } else if (!quoted && (c == ',' || c == ')')) {
                command.args.push_back(trimBlanks(arg));
                arg.clear();
                // The loop's own increment still runs after this, which leaves i just past the
                // parenthesis. A quote that is never closed hides the parenthesis and ends in the
                // failure below.
                closed = c == ')';
            } else {
                arg += char(c);
            }
        }
        if (!closed) return false;
        skipBlanks();
        if (i == text.size() || text[i++] != ']') return false;
        for (auto& a : command.args) {
            // The length test keeps a lone quote character from being cut as if it were a pair.
            // For example, "b,c" in quotes arrives here as one argument and leaves as b,c.
            if (a.size() >= 2 && a.front() == '"' && a.back() == '"') a = a.substr(1, a.size() - 2);
            auto utf8 = gbkToUtf8(a);
            if (!utf8) return false;
            a = *utf8;
        }
        // Name() has pushed one empty argument by now. Clearing it makes the count zero, which is
        // what the argument checks in run rely on; a single quoted empty argument is treated the
        // same way.
        if (command.args.size() == 1 && command.args[0].empty()) command.args.clear();
        out.push_back(std::move(command));
    }
}

bool writeFile(const std::string& path, const std::string& text) {
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!makeFolders(folder)) {
        trace("progman: cannot create %s: %s", folder.c_str(), std::strerror(errno));
        return false;
    }
    std::string error;
    if (!replaceFileAtomically(path, text, error)) {
        trace("progman: %s", error.c_str());
        return false;
    }
    return true;
}

bool removeFile(const std::string& path) {
    // A file that is already gone counts as removed, so ReplaceItem or DeleteItem succeeds for an
    // item that was never added.
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    trace("progman: cannot remove %s: %s", path.c_str(), std::strerror(errno));
    return false;
}

// addItem writes this line into each entry and deleteGroupEntries searches for it, so both must
// build it here with the same escaping.
std::string groupMarker(std::string_view group) {
    return "X-ProgMan-Group=" + desktop::escapeValue(group);
}

// This category ties items to their folder: the group's menu file includes it and each entry lists
// it. Changing its form would detach entries already written.
std::string category(std::string_view group) { return "X-ProgMan-" + desktop::fileId(group); }

bool createGroup(const std::string& group) {
    const std::string id = desktop::fileId(group);
    const std::string directory = "[Desktop Entry]\nType=Directory\nName=" +
                                  desktop::escapeValue(group) + "\n";
    // The id and category go into the XML unescaped. That holds because fileId yields nothing but
    // lower-case letters, digits and '-'.
    const std::string menu =
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
        "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" + id +
        "</Name>\n    <Directory>" + id + ".directory</Directory>\n    <Include>\n"
        "      <Category>" + category(group) + "</Category>\n    </Include>\n  </Menu>\n</Menu>\n";
    if (!writeFile(directoryFile(group), directory) || !writeFile(menuFile(group), menu))
        return false;
    // The group becomes current only once both files are written; after a failure the previous one
    // stays current.
    state().currentGroup = group;
    return true;
}

bool addItem(const std::string& group, const std::string& commandLine, const std::string& name,
             const Resolver& resolve) {
    // parse turned the arguments into UTF-8, but the resolver expects GBK, so the command line is
    // converted back. Text that cannot be converted is treated like a refusal by the resolver.
    auto gbk = utf8ToGbk(commandLine);
    std::optional<Launch> launch = gbk ? resolve(*gbk) : std::nullopt;
    if (!launch || launch->argv.empty()) {
        trace("progman: AddItem: nothing to start for %s", commandLine.c_str());
        return false;
    }
    // execLine must run before escapeValue, because a reader undoes the value escaping first and
    // the Exec quoting second.
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\nName=" +
                       desktop::escapeValue(name) + "\nExec=" +
                       desktop::escapeValue(desktop::execLine(launch->argv)) + "\n";
    if (!launch->workingFolder.empty())
        text += "Path=" + desktop::escapeValue(launch->workingFolder) + "\n";
    if (!launch->icon.empty()) text += "Icon=" + desktop::escapeValue(launch->icon) + "\n";
    if (!launch->comment.empty())
        text += "Comment=" + desktop::escapeValue(launch->comment) + "\n";
    const std::string mainCategory = launch->mainCategory.empty() ? "" : launch->mainCategory + ";";
    // With a main category of Game and a group id of tools this gives
    // "Categories=Game;X-ProgMan-tools;".
    text += "Terminal=false\nCategories=" + mainCategory + category(group) + ";\n" +
            groupMarker(group) + "\n";
    return writeFile(entryFile(group, name), text);
}

// Removes every entry of the group: the files named after it that carry its marker.
bool deleteGroupEntries(const std::string& group) {
    const std::string folder = userFolder(UserFolder::Data) + "/applications";
    // The prefix only narrows the search. Group "a" has the prefix "a-", which also fits the files
    // of group "a b", so the marker inside the file decides.
    const std::string prefix = desktop::fileId(group) + "-";
    // The line end belongs to the marker: without it, group "Game" would also match the entries of
    // "Game 2".
    const std::string marker = groupMarker(group) + "\n";
    DIR* dir = opendir(folder.c_str());
    if (!dir) return true;
    bool ok = true;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        std::vector<uint8_t> bytes;
        // An entry that does not read as Ok is left in place and does not make the deletion fail.
        if (readHostFile(folder + "/" + name, 64 * 1024, bytes) != ReadStatus::Ok) continue;
        if (std::string(bytes.begin(), bytes.end()).find(marker) == std::string::npos) continue;
        // removeFile stands before ok so that it still runs after an earlier failure; the other
        // way round, && would skip the remaining files.
        ok = removeFile(folder + "/" + name) && ok;
    }
    closedir(dir);
    return ok;
}

bool run(const Command& c, const Resolver& resolve) {
    auto& s = state();
    const size_t n = c.args.size();
    // A second argument is accepted but not used.
    if (c.name == "CreateGroup" && n >= 1 && n <= 2) return createGroup(c.args[0]);
    if (c.name == "ShowGroup" && n == 2) {
        // The menu file is the sign that a group exists, so groups created by an earlier run of
        // the program can be shown too.
        if (access(menuFile(c.args[0]).c_str(), F_OK) != 0) {
            trace("progman: ShowGroup: no group %s", c.args[0].c_str());
            return false;
        }
        s.currentGroup = c.args[0];
        return true;
    }
    if (c.name == "DeleteGroup" && n == 1) {
        if (s.currentGroup == c.args[0]) s.currentGroup.clear();
        // The order matters: a failure stops the chain, and while the menu file remains, ShowGroup
        // still finds the group and DeleteGroup can be repeated.
        return deleteGroupEntries(c.args[0]) && removeFile(menuFile(c.args[0])) &&
               removeFile(directoryFile(c.args[0]));
    }
    // The commands below act on the current group. Since the test comes first, an unknown command
    // without a group is traced as lacking a group.
    if (s.currentGroup.empty()) {
        trace("progman: %s without a current group", c.name.c_str());
        return false;
    }
    if (c.name == "AddItem" && n >= 1) {
        // Without a name, the command line itself names the item.
        std::string name = n >= 2 && !c.args[1].empty() ? c.args[1] : c.args[0];
        return addItem(s.currentGroup, c.args[0], name, resolve);
    }
    // ReplaceItem only removes the old entry; the new one comes from an AddItem that follows it.
    if ((c.name == "ReplaceItem" || c.name == "DeleteItem") && n == 1)
        return removeFile(entryFile(s.currentGroup, c.args[0]));
    trace("progman: unknown command or arguments: %s", c.name.c_str());
    return false;
}

}  // namespace

bool execute(std::string_view commandsGbk, const Resolver& resolve) {
    // With an empty base folder the paths built below would start at the root of the file system,
    // as in "/applications/".
    if (userFolder(UserFolder::Data).empty() || userFolder(UserFolder::Config).empty()) {
        trace("progman: neither the XDG folders nor a home folder are set");
        return false;
    }
    std::vector<Command> commands;
    // The whole string is parsed before the first command runs, so a malformed one changes
    // nothing; earlier commands stay done only when a later one fails in run.
    if (!parse(commandsGbk, commands)) {
        trace("progman: malformed command string");
        return false;
    }
    for (const auto& command : commands)
        if (!run(command, resolve)) return false;
    return true;
}

void reset() { state() = ProgmanState{}; }

std::string entryFile(std::string_view groupUtf8, std::string_view itemUtf8) {
    return userFolder(UserFolder::Data) + "/applications/" + desktop::fileId(groupUtf8) + "-" +
           desktop::fileId(itemUtf8) + ".desktop";
}

std::string directoryFile(std::string_view groupUtf8) {
    return userFolder(UserFolder::Data) + "/desktop-directories/" + desktop::fileId(groupUtf8) +
           ".directory";
}

std::string menuFile(std::string_view groupUtf8) {
    return userFolder(UserFolder::Config) + "/menus/applications-merged/" +
           desktop::fileId(groupUtf8) + ".menu";
}

}  // namespace platform::progman
