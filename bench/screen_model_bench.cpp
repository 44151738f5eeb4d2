// The text screen's model as the dialogue drives it, in the window (5, 3)-(75, 23): text written
// in a row, text that wraps at the window's right edge, the window scrolling, and clearing it.
#include <benchmark/benchmark.h>

#include <string>

#include "console/text/screen_model.h"

namespace {

constexpr const char* PROMPT = "geef de hoogte van de onderkant van het platvorm tot de bodem 10";

ScreenModel dialogueWindow() {
    ScreenModel screen;
    screen.setWindow(5, 3, 75, 23);
    screen.setForeground(15);
    return screen;
}

// One prompt with its answer, then back to the window's left edge: no wrap, no scroll.
void BM_ScreenWrite(benchmark::State& state) {
    ScreenModel screen = dialogueWindow();
    for (auto _ : state) {
        screen.write(PROMPT);
        screen.write("\r");
        benchmark::DoNotOptimize(screen);
    }
    state.SetBytesProcessed(state.iterations() * (std::char_traits<char>::length(PROMPT) + 1));
}
BENCHMARK(BM_ScreenWrite);

// Three window widths of text and a line end: two wraps a write, and a scroll every seventh.
void BM_ScreenWrap(benchmark::State& state) {
    ScreenModel screen = dialogueWindow();
    const std::string text = std::string(3 * 71 - 1, 'x') + "\r\n";
    for (auto _ : state) {
        screen.write(text);
        benchmark::DoNotOptimize(screen);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ScreenWrap);

// A line end on the window's last row: the window scrolls up one line each time.
void BM_ScreenScroll(benchmark::State& state) {
    ScreenModel screen = dialogueWindow();
    for (int row = 0; row < 21; ++row) screen.write("\r\n");
    for (auto _ : state) {
        screen.write("\r\n");
        benchmark::DoNotOptimize(screen);
    }
}
BENCHMARK(BM_ScreenScroll);

void BM_ScreenClear(benchmark::State& state) {
    ScreenModel screen = dialogueWindow();
    for (auto _ : state) {
        screen.clear();
        benchmark::DoNotOptimize(screen);
    }
}
BENCHMARK(BM_ScreenClear);

}  // namespace
