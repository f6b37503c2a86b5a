// Fuzzes the pack lookup: arbitrary bytes as the loaded pack, every listed member fetched.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "resources/pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& pack = resources::packState();
    resources::allocatePackBuffer();
    pack.length = std::min(size, resources::kPackBufferSize);
    std::memcpy(pack.buffer.get(), data, pack.length);
    pack.loaded = true;

    std::vector<std::string> names = {"DAY05.SCH", "", "ABCDEFGHIJKLM"};
    resources::walkPack({data, size}, [&](const resources::PackMember& m) {
        names.emplace_back(m.name);
        return names.size() > 40;
    });
    static std::vector<uint8_t> destination(32768);
    for (const auto& name : names) {
        // unpressfile succeeds only on a member the span lookup also finds in the bytes.
        std::string problem;
        const bool listed = resources::findMember({data, pack.length}, name, problem).has_value();
        if (resources::unpressfile(name, destination) == 0 && !listed) __builtin_trap();
    }
    return 0;
}
