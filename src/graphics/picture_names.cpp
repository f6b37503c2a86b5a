// The name rules of scene pictures.
#include "graphics/picture_names.h"

#include <algorithm>

namespace graphics {

namespace {
// Table keys have seven characters before their point.
constexpr size_t kKeyStem = 7;
}  // namespace

std::string pictureFile(std::string_view key, std::string_view suffix) {
    std::string path = "SYSTEM\\" + std::string(key);
    path.erase(std::min(path.find('.'), path.size()));
    return path + std::string(suffix);
}

std::string requestedName(std::string_view key, std::string_view suffix) {
    return std::string(key.substr(0, std::min(key.size(), kKeyStem))) + std::string(suffix);
}

}  // namespace graphics
