// The frozen view: the picture kept aside while the backlog or the hidden window shows,
// and put back unchanged when it closes.
#include <algorithm>
#include <vector>

#include "core/state_registry.h"
#include "shell/comforts/parts.h"

namespace shell::comforts {
namespace {

// Holds the screen's pixels while a view covers them and copies them back when it closes. Opening
// saves the picture, closing restores it and asks for a redraw, and `open` tells whether the saved
// pixels mean anything. For snapshots the state passes through a separate copy type, whose picture
// is empty when no view is open.
struct ViewState {
    View open = View::None;
    std::vector<uint16_t> picture = std::vector<uint16_t>(platform::kScreenPixels);
};

ViewState& viewState() {
    static ViewState instance;
    return instance;
}

// The picture kept aside matters only while a view is open, so a closed view copies nothing.
struct ViewCopy {
    View open = View::None;
    std::vector<uint16_t> picture;
};

ViewCopy takeView(const ViewState& v) {
    return {v.open, v.open == View::None ? std::vector<uint16_t>{} : v.picture};
}

void putView(ViewState& v, const ViewCopy& copy) {
    v.open = copy.open;
    // A closed copy has an empty picture; assigning it would shrink the buffer that beginView
    // copies a full screen into.
    if (copy.open != View::None) v.picture = copy.picture;
}

void hashState(core::StateHasher& h, const ViewCopy& c) {
    h.value(c.open);
    h.bytes(c.picture.data(), c.picture.size() * sizeof(uint16_t));
}

// Writer and reader share this one body, so the order of the fields cannot drift apart between
// them.
template <class Io, class Copy>
void persistView(Io& io, Copy& c) {
    io.value(c.open);
    io.sequence(c.picture);
}

void writeState(core::StateWriter& w, const ViewCopy& c) { persistView(w, c); }

void readState(core::StateReader& r, ViewCopy& c) {
    persistView(r, c);
    // The size must agree with `open`: none for a closed view, a full screen otherwise, since
    // endView copies the whole buffer to the screen.
    const size_t kept = c.open == View::None ? 0 : size_t(platform::kScreenPixels);
    if (c.picture.size() != kept) r.refuse("a kept picture of another size");
    if (c.open != View::None && c.open != View::Backlog && c.open != View::Hidden)
        r.refuse("no such view");
}

size_t stateBytes(const ViewCopy& c) { return sizeof c + c.picture.size() * sizeof(uint16_t); }
size_t statePictureBytes(const ViewCopy& c) { return c.picture.size() * sizeof(uint16_t); }

}  // namespace

View openView() { return viewState().open; }

void beginView(View view) {
    auto& v = viewState();
    // Only the first opening saves the screen. Going from Backlog straight to Hidden keeps the
    // earlier picture, as the screen may by then show the view itself.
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

// Leaves the screen as it is and the buffer at its full size for the next opening.
void resetView() { viewState().open = View::None; }

namespace {
[[maybe_unused]] const bool entered =
    core::enterCoursePart<&viewState, ViewCopy, takeView, putView>(
        "shell.view", core::StateFloor::Shell, resetView);
}  // namespace

}  // namespace shell::comforts
