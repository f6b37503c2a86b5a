// Conversion of the screens' own texts to GBK.
#include "shell/screens/gbk_items.h"

#include "platform/host/gbk_text.h"

namespace shell {

std::string gbk(std::string_view utf8) { return platform::utf8ToGbk(utf8).value_or(""); }

GbkItems::GbkItems(std::span<const std::string_view> utf8) {
    texts_.reserve(utf8.size());
    for (auto text : utf8) texts_.push_back(gbk(text));
    for (const auto& text : texts_) views_.push_back(text);
}

}  // namespace shell
