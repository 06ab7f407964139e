#include "ui/LocalVideoProvider.h"

#include <cmath>

#include "core/ContentError.h"
#include "engine/Localization.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/TextFormat.h"

namespace ui {
namespace {

engine::ui::UiObject& Part(engine::ui::UiObject& root, const char* path) {
  engine::ui::UiObject* part = root.Find(path);
  if (!part) {
    throw core::ContentError(std::string("assets/ui/") + LocalVideoProvider::kLayout + ".json: object \"" + path +
                             "\" is missing; the video needs it");
  }
  return *part;
}

template <typename T>
T& PartWith(engine::ui::UiObject& root, const char* path, const char* what) {
  T* component = Part(root, path).GetComponent<T>();
  if (!component) {
    throw core::ContentError(std::string("assets/ui/") + LocalVideoProvider::kLayout + ".json: object \"" + path +
                             "\" needs a \"" + what + "\"");
  }
  return *component;
}

}  // namespace

LocalVideoProvider::LocalVideoProvider(engine::ui::UiObject& root, const engine::Localization& localization,
                                       const engine::CultureInfo& culture)
    : _root(root), _localization(localization), _culture(culture) {
  _shelf = &Part(root, "Card/Shelf");
  _countdown = &PartWith<engine::ui::UiText>(root, "Countdown", "text");
  _progress = &PartWith<engine::ui::UiImage>(root, "Card/Track/Fill", "image");
  _close = &Part(root, "Close");
  _closeButton = &PartWith<engine::ui::UiButton>(root, "Close", "button");
  _closeListener = _closeButton->onClick.Subscribe([this] { OnClose(); });
  _skip = &Part(root, "Skip");
  _skipButton = &PartWith<engine::ui::UiButton>(root, "Skip", "button");
  _skipListener = _skipButton->onClick.Subscribe([this] { OnSkip(); });
  _root.SetActive(false);
}

// Let go while the interface still stands (the video service drops its
// provider when the scene starts to go, or when another replaces it).
LocalVideoProvider::~LocalVideoProvider() {
  _closeButton->onClick.Unsubscribe(_closeListener);
  _skipButton->onClick.Unsubscribe(_skipListener);
  _root.SetActive(false);
}

void LocalVideoProvider::SetPhase(Phase phase) { _phase = phase; }

// A local video is always there; it is "loaded" on the next frame, as a
// network's would be some time later.
void LocalVideoProvider::Load(const Request& /*request: nothing is sent anywhere*/) { SetPhase(Phase::Loading); }

void LocalVideoProvider::Show() {
  if (_phase != Phase::Loaded) return;
  _played = 0;
  _close->SetActive(false);
  _skip->SetActive(true);
  _root.SetActive(true);
  SetPhase(Phase::Playing);
  Animate();
}

void LocalVideoProvider::Tick(float deltaTime) {
  switch (_phase) {
    case Phase::Idle:
    case Phase::Loaded: return;
    case Phase::Loading:
      SetPhase(Phase::Loaded);
      ReportLoaded();
      return;
    case Phase::Playing:
    case Phase::Closable:
      _played += deltaTime;
      if (_phase == Phase::Playing && _played >= kWatchSeconds) {
        _close->SetActive(true);
        _skip->SetActive(false);
        SetPhase(Phase::Closable);
      }
      Animate();
      return;
  }
}

// The shop icons hop one after another; the bar fills; the countdown
// says how long until the reward.
void LocalVideoProvider::Animate() {
  const auto& shops = _shelf->children();
  for (size_t i = 0; i < shops.size(); ++i) {
    const float phase = _played * 6.0f - static_cast<float>(i) * 1.2f;
    const float hop = std::max(0.0f, std::sin(phase));
    shops[i]->rect.anchoredPosition.y = -60.0f * hop;
    shops[i]->rect.localScale = glm::vec2(1.0f + 0.08f * hop);
  }
  _progress->fillAmount = std::min(1.0f, _played / kWatchSeconds);
  if (_phase == Phase::Closable) {
    _countdown->text = _localization.GetText("UI_VIDEO_REWARD_READY", "UI");
    return;
  }
  const int left = static_cast<int>(std::ceil(kWatchSeconds - _played));
  _countdown->text = format::TextFormat::Format(_localization.GetText("UI_VIDEO_REWARD_IN", "UI"), _culture, left);
}

void LocalVideoProvider::OnClose() {
  if (_phase != Phase::Closable) return;
  Finish(Outcome::Completed);
}

// Skipped before its end: not watched, and the game is told so.
void LocalVideoProvider::OnSkip() {
  if (_phase != Phase::Playing) return;
  Finish(Outcome::Failed);
}

void LocalVideoProvider::Finish(Outcome outcome) {
  _root.SetActive(false);
  SetPhase(Phase::Idle);
  ReportClosed(outcome);
}

}  // namespace ui
