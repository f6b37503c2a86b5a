// The frozen view: the picture kept aside while the backlog or the hidden window shows,
// and put back unchanged when it closes.
#include <algorithm>
#include <vector>

#include "shell/comforts/parts.h"

namespace shell::comforts {
namespace {

struct ViewState {
    View open = View::None;
    std::vector<uint16_t> picture = std::vector<uint16_t>(platform::kScreenPixels);
};

ViewState& viewState() {
    static ViewState instance;
    return instance;
}

}  // namespace

View openView() { return viewState().open; }

void beginView(View view) {
    auto& v = viewState();
    if (v.open == View::None) {
        const uint16_t* bits = platform::screenBits();
        std::copy(bits, bits + platform::kScreenPixels, v.picture.begin());
    }
    v.open = view;
}

void endView() {
    auto& v = viewState();
    if (v.open == View::None) return;
    std::copy(v.picture.begin(), v.picture.end(), platform::screenBits());
    v.open = View::None;
    platform::invalidate();
}

const uint16_t* pictureUnderView() { return viewState().picture.data(); }

void resetView() { viewState().open = View::None; }

}  // namespace shell::comforts
