// Cost of the interface on the CPU: laying a full screen out and building
// its draw list, and a money label that changes every frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiLayoutReader.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiText.h"
#include "ui/MarketWidgets.h"

namespace {

std::string GalleryText() {
  std::ifstream file(std::string(SHOPFRONT_ASSETS_DIR) + "/ui/gallery.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The gallery shows the market widgets too; without the game around them
// they run on empty services (no time, no sound, no balance).
void ReadGallery(engine::ui::UiCanvas& canvas) {
  static const ui::MarketWidgets widgets{ui::WidgetServices{}};
  engine::ui::UiLayoutReader::Read(GalleryText(), "gallery.json", canvas.root(), &widgets.readers());
}

// The gallery fills a 540×960 screen with every widget.
void BM_UiFullScreenFrame(benchmark::State& state) {
  engine::ui::UiCanvas canvas;
  canvas.SetScreen({540, 960}, 24, 16);
  ReadGallery(canvas);
  engine::ui::UiDrawList list;
  canvas.BuildDrawList(list);
  for (auto _ : state) {
    canvas.Update(1.0f / 60.0f);
    canvas.BuildDrawList(list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_UiFullScreenFrame)->Unit(benchmark::kMicrosecond);

// The same screen with every label's text new this frame (a language
// switch): every text is wrapped and fitted again.
void BM_UiFullScreenFrameAllTextsChanged(benchmark::State& state) {
  engine::ui::UiCanvas canvas;
  canvas.SetScreen({540, 960}, 24, 16);
  ReadGallery(canvas);
  std::vector<engine::ui::UiText*> labels;
  std::vector<engine::ui::UiObject*> pending{&canvas.root()};
  while (!pending.empty()) {
    engine::ui::UiObject* at = pending.back();
    pending.pop_back();
    if (auto* text = at->GetComponent<engine::ui::UiText>()) labels.push_back(text);
    for (const auto& child : at->children()) pending.push_back(child.get());
  }
  engine::ui::UiDrawList list;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (auto* label : labels) label->text = (frame % 2 ? "Alle Mitarbeiter " : "Hire every ") + std::to_string(frame);
    canvas.Update(1.0f / 60.0f);
    canvas.BuildDrawList(list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["labels"] = static_cast<double>(labels.size());
}
BENCHMARK(BM_UiFullScreenFrameAllTextsChanged)->Unit(benchmark::kMicrosecond);

// The top bar: a strip, the money label (best fit) and the profit label;
// the money changes every frame.
void BM_UiMoneyLabelChangingEveryFrame(benchmark::State& state) {
  engine::ui::UiCanvas canvas;
  canvas.SetScreen({540, 960});
  engine::ui::UiLayoutReader::Read(R"({"root": {"name": "TopBar", "anchorMin": [0, 0], "anchorMax": [1, 0],
      "pivot": [0.5, 0], "size": [0, 150], "panel": {"color": "#2BB673", "radius": 0}, "children": [
        {"name": "Money", "anchorMin": [0, 0], "anchorMax": [0.6, 1], "size": [0, 0],
         "text": {"text": "0", "face": "title", "size": 64, "bestFit": [51, 64], "color": "#FFC83D"}},
        {"name": "Profit", "anchorMin": [0.6, 0], "anchorMax": [1, 1], "size": [0, 0],
         "text": {"text": "1.2K/min", "face": "title", "size": 40, "color": "#FFFFFF"}}]}})",
                                   "bar", canvas.root());
  auto* money = canvas.Find("TopBar/Money")->GetComponent<engine::ui::UiText>();
  engine::ui::UiDrawList list;
  double amount = 1234567.0;
  for (auto _ : state) {
    amount += 17.25;
    money->text = std::to_string(static_cast<long long>(amount));
    canvas.BuildDrawList(list);
    benchmark::DoNotOptimize(list.commands.data());
  }
}
BENCHMARK(BM_UiMoneyLabelChangingEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
