// vmtool script: assembles scenario scripts and disassembles them back to source.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include "script/interpreter.h"
#include "script/script_assembler.h"
#include "subcommand.h"

namespace vmtool {

namespace {

constexpr const char* kUsage =
    "Usage: vmtool script asm IN.vms OUT.SCR     assemble a script (see docs/script-language.md)\n"
    "       vmtool script disasm IN.SCR [-o OUT.vms]   write a script as source\n";

std::optional<std::string> readFile(const std::string& path, size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() > limit) return std::nullopt;
    return data;
}

bool writeFile(const std::string& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    return static_cast<bool>(out);
}

int assemble(const std::string& in, const std::string& outPath) {
    const auto source = readFile(in, 16u << 20);
    if (!source) return fail(in + ": cannot read the source (missing, unreadable or over 16 MB)");
    const script::Assembly result = script::assembleScript(*source);
    for (const auto& e : result.errors)
        std::fprintf(stderr, "vmtool: %s:%d: %s\n", in.c_str(), e.line, e.message.c_str());
    if (!result.errors.empty()) return 1;
    if (!writeFile(outPath, result.bytes.data(), result.bytes.size()))
        return fail(outPath + ": cannot write the script");
    return 0;
}

int disassemble(const std::string& in, const std::string& outPath) {
    const auto bytes = readFile(in, script::kScriptBufferSize);
    if (!bytes)
        return fail(in + ": cannot read the script (missing, unreadable or over " +
                    std::to_string(script::kScriptBufferSize) + " bytes)");
    const std::string text = script::disassembleScript(
        {reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
    if (outPath.empty()) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    if (!writeFile(outPath, text.data(), text.size())) return fail(outPath + ": cannot write");
    return 0;
}

}  // namespace

int runScript(const Args& args) {
    if (wantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() == 3 && args[0] == "asm") return assemble(args[1], args[2]);
    if (args.size() == 2 && args[0] == "disasm") return disassemble(args[1], "");
    if (args.size() == 4 && args[0] == "disasm" && args[2] == "-o")
        return disassemble(args[1], args[3]);
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace vmtool
