// The fixture of the screens' tests: a fresh game on the headless backend with the game's
// own steps installed, frames run on the virtual clock, and the trace captured.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "trace_capture.h"

namespace screens_test {

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame tick after the virtual clock moved on by ms.
    static void frame(unsigned ms = 16);
    // Frames until the mode is the one given (at most limit frames); false if it never is.
    static bool runUntilMode(int mode, int limit = 20000);
    static void click();
    static void rightClick();
    static void key(int vk);
    // The list window's highlight put on item index before a confirm.
    static void highlight(int index);
    std::vector<std::string> traceLines() const { return trace_->lines(); }
    bool traced(const std::string& fragment) const { return trace_->contains(fragment); }
    int tracedCount(const std::string& line) const;

private:
    std::unique_ptr<testing_support::TraceCapture> trace_;
};

}  // namespace screens_test
