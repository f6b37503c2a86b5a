// Fuzzes the Program Manager command strings as the installer sends them: any bytes are
// carried out or refused, and whatever is done stays inside the menu folders.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/desktop/progman.h"
#include "scratch_folder.h"
#include "setup/menu_items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto home = fuzz::freshScratchFolder("progman");
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    platform::progman::reset();
    const setup::Programs programs{"/opt/game/Velmoranth", "/opt/game/setup",
                                   "/opt/game/Velmoranth.html"};
    // Split at each newline into the separate calls the installer makes one after another.
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    for (size_t begin = 0; begin <= all.size();) {
        const size_t end = std::min(all.find('\n', begin), all.size());
        setup::vm_ProgManCmd(all.substr(begin, end - begin), programs);
        begin = end + 1;
    }
    // Compared by name, since the iterator's paths all begin with the folder's own. relative()
    // would resolve both through canonical(), whose allocations the sanitizer's fast unwinder
    // records with a stray stack word as their last frame: each input's stacks looked new, and
    // the sanitizer's store of stacks grew by about 300 bytes an input.
    const std::string inside = home.native() + "/";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        const std::string& path = entry.path().native();
        if (path.compare(0, inside.size(), inside) != 0) __builtin_trap();
        const std::string_view rest = std::string_view(path).substr(inside.size());
        const std::string_view top = rest.substr(0, rest.find('/'));
        if (top != "data" && top != "config") __builtin_trap();
    }
    return 0;
}
