// Messages of an unattended run, one line each on standard error.
#include <cstdio>

#include "setup/prompter.h"

namespace setup {

void StderrPrompter::message(std::string_view text, std::string_view title, Icon) {
    std::fprintf(stderr, "setup: %.*s: %.*s\n", int(title.size()), title.data(), int(text.size()),
                 text.data());
}

bool StderrPrompter::askYesNo(std::string_view text, std::string_view title) {
    message(text, title, Icon::Question);
    return false;
}

}  // namespace setup
