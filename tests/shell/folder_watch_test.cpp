// What the folder watch shows of vmtool's output: its first error, else its first line.
#include "shell/run/folder_watch.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderWatch, ShowsTheFirstErrorOfTheBuildsOutput) {
    const std::pair<std::string, std::string> cases[] = {
        {"a.vms:3:1: warning: odd\na.vms:5:2: error: unknown command 'X'\nb.vms:1:1: error: y\n",
         "a.vms:5:2: error: unknown command 'X'"},
        {"town: cannot read the folder\n", "town: cannot read the folder"},
        {"no newline at the end: error: here", "no newline at the end: error: here"},
        {"\nsecond: error: z", "second: error: z"},
        {"", ""},
    };
    for (const auto& [output, expected] : cases) EXPECT_EQ(shell::firstError(output), expected);
}

}  // namespace
