// CPU cost of the interface's drawing: building the sample screen's draw
// list and turning it into quads and draw calls, and a money label that
// changes every frame. Needs a display for the GL context:
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/ui_draw_bench
// The pixels themselves are the GPU's (or the software renderer's) work,
// timed by scripts/bench-window.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/GameWindow.h"
#include "app/TtfTextMeasurer.h"
#include "app/UiDemo.h"
#include "app/UiRenderer.h"
#include "engine/Log.h"
#include "ui/Atlas.h"

namespace {

struct Window {
  std::unique_ptr<app::GameWindow> window;
  ui::Atlas atlas;
  std::unique_ptr<app::TtfTextMeasurer> fonts;
  std::unique_ptr<app::UiRenderer> renderer;
};

Window* Open() {
  static Window* opened = [] {
    auto* w = new Window;
    std::string error;
    app::GameWindow::Settings settings;
    settings.vsync = false;
    w->window = app::GameWindow::Open(settings, error);
    if (!w->window) {
      std::fprintf(stderr, "ui_draw_bench: %s\n", error.c_str());
      return static_cast<Window*>(nullptr);
    }
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
    w->atlas.SetUpFolder(std::string(SHOPFRONT_ASSETS_DIR) + "/Sprites");
    w->fonts = std::make_unique<app::TtfTextMeasurer>(std::string(SHOPFRONT_ASSETS_DIR) + "/fonts");
    w->renderer = std::make_unique<app::UiRenderer>(w->atlas, *w->fonts);
    return w;
  }();
  return opened;
}

void BM_SampleScreenBuildAndDraw(benchmark::State& state) {
  Window* w = Open();
  if (!w) return state.SkipWithError("no window");
  const glm::ivec2 screen(540, 960);
  long long money = 1000000;
  for (auto _ : state) {
    const auto list = app::UiDemo::Build(screen, *w->fonts, std::to_string(money++), "5000");
    w->renderer->Draw(list, screen);
    benchmark::DoNotOptimize(w->renderer->quads());
  }
  glFinish();
  state.counters["draw_calls"] = w->renderer->drawCalls();
  state.counters["quads"] = static_cast<double>(w->renderer->quads());
}
BENCHMARK(BM_SampleScreenBuildAndDraw)->Unit(benchmark::kMicrosecond);

// A money label whose figures change every frame: measured, laid out and
// drawn from glyphs already cached. A frame of this one label also pays
// the renderer's fixed cost per frame (state, one buffer upload, one draw).
void BM_ChangingMoneyLabel(benchmark::State& state) {
  Window* w = Open();
  if (!w) return state.SkipWithError("no window");
  engine::ui::UiDrawList list;
  engine::ui::UiDrawCommand& label = list.commands.emplace_back();
  label.kind = engine::ui::UiDrawCommand::Kind::Text;
  label.text.face = engine::ui::FontFace::Title;
  label.text.pixelSize = 32;
  label.text.lines.push_back({"", {68, 41}});
  long long cents = 123456789;
  for (auto _ : state) {
    std::string& text = label.text.lines[0].utf8;
    text = "$ " + std::to_string(cents / 100) + "." + std::to_string(cents % 100);
    cents += 7;
    label.rect = {68, 9, w->fonts->Advance(label.text.face, label.text.pixelSize, text), 40};
    w->renderer->Draw(list, {540, 960});
  }
  glFinish();
  state.counters["glyphs_rasterised"] = static_cast<double>(w->renderer->glyphs().rasterisedCount());
}
BENCHMARK(BM_ChangingMoneyLabel)->Unit(benchmark::kMicrosecond);

// Only the measuring a layout does when the label's text changes.
void BM_ChangingMoneyLabelWidth(benchmark::State& state) {
  Window* w = Open();
  if (!w) return state.SkipWithError("no window");
  long long cents = 123456789;
  for (auto _ : state) {
    const std::string text = "$ " + std::to_string(cents / 100) + "." + std::to_string(cents % 100);
    cents += 7;
    benchmark::DoNotOptimize(w->fonts->Advance(engine::ui::FontFace::Title, 32, text));
  }
}
BENCHMARK(BM_ChangingMoneyLabelWidth)->Unit(benchmark::kMicrosecond);

}  // namespace
