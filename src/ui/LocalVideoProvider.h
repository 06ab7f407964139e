#pragma once

#include <cstdint>

#include "services/RewardedVideoProvider.h"

namespace engine {
class Localization;
class CultureInfo;
}  // namespace engine
namespace engine::ui {
class UiButton;
class UiImage;
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

// Our own rewarded "video", for builds without an ad network: a full-screen
// card of the market's shops that bounce while a countdown runs, a skip
// button while it plays, and a close button that appears once it has been
// watched. Drawn with the interface from assets/ui/video_local.json, over
// everything else. It is always available; closed after the countdown it
// ends as watched, skipped it ends as not watched.
class LocalVideoProvider : public services::RewardedVideoProvider {
 public:
  static constexpr const char* kLayout = "video_local";
  static constexpr float kWatchSeconds = 6.0f;

  // `root` is the video's object (inactive until shown). Throws
  // core::ContentError when the layout lacks a part.
  LocalVideoProvider(engine::ui::UiObject& root, const engine::Localization& localization,
                     const engine::CultureInfo& culture);
  ~LocalVideoProvider() override;

  void Load(const Request& request) override;
  void Show() override;
  void Tick(float deltaTime) override;

  bool playing() const { return _phase == Phase::Playing || _phase == Phase::Closable; }
  bool closable() const { return _phase == Phase::Closable; }

 private:
  enum class Phase { Idle, Loading, Loaded, Playing, Closable };
  void SetPhase(Phase phase);
  void Animate();
  void OnClose();
  void OnSkip();
  void Finish(Outcome outcome);

  engine::ui::UiObject& _root;
  const engine::Localization& _localization;
  const engine::CultureInfo& _culture;
  engine::ui::UiObject* _shelf = nullptr;
  engine::ui::UiText* _countdown = nullptr;
  engine::ui::UiImage* _progress = nullptr;
  engine::ui::UiObject* _close = nullptr;
  engine::ui::UiButton* _closeButton = nullptr;
  uint64_t _closeListener = 0;
  engine::ui::UiObject* _skip = nullptr;
  engine::ui::UiButton* _skipButton = nullptr;
  uint64_t _skipListener = 0;
  Phase _phase = Phase::Idle;
  float _played = 0;
};

}  // namespace ui
