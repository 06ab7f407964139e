#pragma once

#include "engine/Signal.h"

namespace engine::ui {
class UiButton;
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

class UISystem;

// What the top bar's gems "+" gives, asked before any video starts: "Watch
// a video for 10 gems?" with the watch button and "No, thanks". An ordinary
// pop-up of the popup system: its "Close" (or the back key) puts it away
// and nothing is asked of the video service.
class FreeGemsPopup {
 public:
  static constexpr const char* kLayout = "popup_free_gems";

  // Throws core::ContentError when the layout lacks a part.
  FreeGemsPopup(engine::ui::UiObject& root, UISystem& uiSystem);
  ~FreeGemsPopup();
  FreeGemsPopup(const FreeGemsPopup&) = delete;
  FreeGemsPopup& operator=(const FreeGemsPopup&) = delete;

  // Fills the offer for `gems`; the popup system shows it.
  void Offer(int gems);
  // Puts the offer away and asks for the video; with none loaded the offer
  // stays and the "no video" tip shows.
  void OnWatchVideo();
  // The watch button says whether a video is ready.
  void Tick();

  engine::ui::UiObject& root() const { return _root; }
  engine::ui::UiButton& watchVideoButton() const { return *_watchVideoButton; }
  engine::ui::UiButton& closeButton() const { return *_closeButton; }

 private:
  engine::ui::UiObject& _root;
  UISystem& _uiSystem;
  engine::ui::UiText* _amountLabel = nullptr;
  engine::ui::UiText* _questionLabel = nullptr;
  engine::ui::UiText* _watchLabel = nullptr;
  engine::ui::UiButton* _watchVideoButton = nullptr;
  engine::ui::UiButton* _closeButton = nullptr;
  engine::Signal<>::Id _watchListener = 0;
};

}  // namespace ui
