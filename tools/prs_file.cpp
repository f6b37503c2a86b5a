// Decompression of whole prs streams for vmtool.
#include "prs_file.h"

#include "resources/prs.h"

namespace vmtool {

bool decompressStream(std::span<const uint8_t> stream, std::vector<uint8_t>& out,
                      std::string& problem) {
    const auto declared = resources::prsDeclaredSize(stream);
    if (!declared) {
        problem = stream.size() < resources::kPrsHeaderSize ? "too short for a prs header"
                                                            : "no prs tag";
        return false;
    }
    // The declared size is checked against what the body could produce before any
    // memory is set aside for it.
    if (*declared > resources::prsMaxOutput(stream.size())) {
        problem = "declares " + std::to_string(*declared) + " bytes, more than its " +
                  std::to_string(stream.size()) + "-byte stream can produce";
        return false;
    }
    out.assign(*declared, 0);
    return resources::unpress(stream, out, &problem) >= 0;
}

bool unpackIfCompressed(std::vector<uint8_t>& bytes, std::string& problem) {
    if (!resources::hasPrsTag(bytes)) return true;
    std::vector<uint8_t> plain;
    if (!decompressStream(bytes, plain, problem)) return false;
    bytes = std::move(plain);
    return true;
}

}  // namespace vmtool
