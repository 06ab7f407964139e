#pragma once

#include <functional>
#include <string>

#include "audio/AudioSystem.h"
#include "engine/Signal.h"
#include "ui/LayoutMenu.h"

namespace engine::ui {
class UiText;
}

namespace ui {

class CheckboxButton;
class MarketButton;

// The settings: the music and effects switches (the audio system keeps
// them in the settings store), the language and the app's version. The
// bar's "Settings" button opens it (UISystem::ShowSettingMenu).
class SettingsMenu : public LayoutMenu {
 public:
  // The root object's name in its layout.
  static constexpr const char* kName = "SettingsMenu";
  static constexpr const char* kLayout = "menu_settings";

  // The languages offered, with their own names.
  struct Language {
    const char* code;
    const char* button;  // object under "Blocks/Options/Language"
  };
  static constexpr Language kLanguages[] = {{"en", "English"}, {"de", "Deutsch"}};

  struct Context {
    std::string version;
    // The audio system, looked up when needed (null: no sound in this game).
    std::function<audio::AudioSystem*()> audioSystem;
    std::function<std::string()> language;
    std::function<void(const std::string& code)> switchLanguage;
  };

  // Throws core::ContentError when the layout lacks a part.
  SettingsMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem, Context context);

  // Start-up: the version and both boxes.
  void InitializeInternal() override;
  void GetFocus() override;
  void OnMusicCheckboxClick();
  void OnSfxCheckboxClick();
  void OnLanguageClick(const std::string& code);

  CheckboxButton& musicCheckbox() const { return *_musicCheckbox; }
  CheckboxButton& sfxCheckbox() const { return *_sfxCheckbox; }
  engine::ui::UiText& versionLabel() const { return *_versionLabel; }

 protected:
  void SubscribeToEventsInternal() override;
  void UnSubscribeToEventsInternal() override;

 private:
  struct Binding {
    MarketButton* button = nullptr;
    engine::Signal<>::Id listener = 0;
    engine::ui::UiText* label = nullptr;  // the languages' only
  };
  void RefreshCheckboxes();
  void RefreshLanguages();
  void Toggle(audio::AudioSystem::ECategory category);

  Context _context;
  engine::ui::UiText* _versionLabel = nullptr;
  CheckboxButton* _musicCheckbox = nullptr;
  CheckboxButton* _sfxCheckbox = nullptr;
  Binding _music, _sfx;
  Binding _languages[std::size(kLanguages)];
};

}  // namespace ui
