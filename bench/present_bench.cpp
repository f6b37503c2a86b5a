// Cost of one present of the 640x480 16-bit bitmap, as a multiple of a plain memcpy of the
// same 614,400 bytes measured in the same run ("vs_memcpy" counter).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "memcpy_baseline.h"
#include "platform/sdl/bitmap_upload.h"
#include "platform/platform.h"

namespace {

using bench_support::reportRatio;
using bench_support::sampleBitmap;
using bench_support::timedLoop;
constexpr size_t kBytes = bench_support::kBitmapBytes;

void BM_Memcpy614400(benchmark::State& state) { bench_support::memcpyBaseline(state); }
BENCHMARK(BM_Memcpy614400);

void BM_RowFlipCopy(benchmark::State& state) {
    const std::vector<uint16_t> bits = sampleBitmap();
    std::vector<uint8_t> target(kBytes);
    reportRatio(state, timedLoop(state, [&] {
                    platform::copyRowsFlipped(bits.data(), target.data(),
                                              platform::kScreenWidth * 2);
                    benchmark::ClobberMemory();
                }));
}
BENCHMARK(BM_RowFlipCopy);

// The window's present on SDL's software renderer: lock and fill the RGB555 texture, then
// draw it into a 32-bit frame as the window surface would be.
struct SoftwareWindow {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(
        0, platform::kScreenWidth, platform::kScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB555, SDL_TEXTUREACCESS_STREAMING,
                                     platform::kScreenWidth, platform::kScreenHeight)
                 : nullptr;
    ~SoftwareWindow() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (frame) SDL_FreeSurface(frame);
    }
};

void BM_TextureUpload(benchmark::State& state) {
    const std::vector<uint16_t> bits = sampleBitmap();
    SoftwareWindow window;
    if (!window.texture) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    reportRatio(state,
                timedLoop(state, [&] { platform::uploadBitmap(window.texture, bits.data()); }));
}
BENCHMARK(BM_TextureUpload);

void BM_PresentSoftware(benchmark::State& state) {
    const std::vector<uint16_t> bits = sampleBitmap();
    SoftwareWindow window;
    if (!window.texture) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    reportRatio(state, timedLoop(state, [&] {
                    platform::uploadBitmap(window.texture, bits.data());
                    SDL_RenderCopy(window.renderer, window.texture, nullptr, nullptr);
                    SDL_RenderPresent(window.renderer);
                }));
}
BENCHMARK(BM_PresentSoftware);

}  // namespace
