// Menu rows written in UTF-8, converted to GBK once for the list window.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class GbkItems {
public:
    GbkItems(std::initializer_list<std::string_view> utf8)
        : GbkItems(std::span<const std::string_view>(utf8.begin(), utf8.size())) {}
    explicit GbkItems(std::span<const std::string_view> utf8);
    std::span<const std::string_view> items() const { return views_; }
    std::string_view operator[](size_t i) const { return views_[i]; }

private:
    std::vector<std::string> texts_;
    std::vector<std::string_view> views_;
};

// A UTF-8 text of the game's own in GBK; empty if it has no GBK form.
std::string gbk(std::string_view utf8);

}  // namespace shell
