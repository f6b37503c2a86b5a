// A lone scene's files: a message text named on the command line is built in memory.
#include "script/scene_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/scene_buffers.h"
#include "core/state_registry.h"
#include "resources/msgblock.h"

namespace {

namespace fs = std::filesystem;

class SceneRunFiles : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetGame();
        dir = fs::temp_directory_path() / ("vm_scene_run_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        write("ok.vms", "MSG 1\nEXIT 0\n");
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string load(const std::string& messages) {
        return script::loadSceneFiles((dir / "ok.vms").string(), messages);
    }
    fs::path dir;
};

// The same two messages come with LF, with a byte order mark and CRLF, and with bare CR and no
// final line end.
TEST_F(SceneRunFiles, AMessageTextIsBuiltWhateverItsLineEnds) {
    const std::string sources[] = {
        "@@ 0\nhello\n@@ 1\n\xE4\xBD\xA0\xE5\xA5\xBD\nsecond\n",
        "\xEF\xBB\xBF@@ 0\r\nhello\r\n@@ 1\r\n\xE4\xBD\xA0\xE5\xA5\xBD\r\nsecond\r\n",
        "@@ 0\rhello\r@@ 1\r\xE4\xBD\xA0\xE5\xA5\xBD\rsecond",
    };
    for (const auto& source : sources) {
        ASSERT_EQ(load(write("m.txt", source)), "") << source;
        const auto block = core::loadedMessages();
        const char* why = nullptr;
        ASSERT_EQ(resources::messageCount(block), 2u) << source;
        EXPECT_EQ(resources::messageText(block, 0, why).value_or("?"), "hello");
        // The UTF-8 text is stored as GBK, with its line break as a single \n and no line end
        // after the last line.
        EXPECT_EQ(resources::messageText(block, 1, why).value_or("?"), "\xC4\xE3\xBA\xC3\nsecond");
    }
}

TEST_F(SceneRunFiles, AFaultyMessageTextIsRefusedNamingLineAndColumn) {
    const std::pair<std::string, std::string> cases[] = {
        {"@@ 0\nab\xF0\x9F\x98\x80"
         "c\n",
         "m.txt:2:3: message 0: '\xF0\x9F\x98\x80' (U+1F600) has no GBK form"},
        {"@@ 0\nhi\n@@1\n",
         "m.txt:3:1: '@@1' looks like a mistyped '@@ N' header (write '@@ N' "
         "alone on its line, or start a text line with '\\')"},
        {"hi\n", "m.txt:1:1: text before the first '@@ N' line"},
        {"@@ 0\n\xC4\xE3\n", "m.txt:2:1: the file is GBK text, not UTF-8; save it as UTF-8"},
        {std::string("\xFF\xFE@\0@\0", 6), "m.txt: the file is UTF-16 text; save it as UTF-8"},
    };
    for (const auto& [source, expected] : cases) {
        const std::string path = write("m.txt", source);
        EXPECT_EQ(load(path), (dir / "").string() + expected) << source;
    }
}

// With any other extension the bytes are loaded unchanged, even when they look like the text form.
TEST_F(SceneRunFiles, OnlyATxtFileIsTakenForTheTextForm) {
    const std::string bytes = "@@ 0\nhello\n";
    ASSERT_EQ(load(write("m.MSG", bytes)), "");
    const auto loaded = core::loadedMessages();
    EXPECT_EQ(std::string(loaded.begin(), loaded.end()), bytes);
}

}  // namespace
