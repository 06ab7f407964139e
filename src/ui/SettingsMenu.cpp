/*
 * Shows and changes the sound switches and the language through the callbacks in Context, keeping
 * no copy of either state: each refresh asks the audio system or the language callback again.
 * SubscribeToEventsInternal redraws everything through GetFocus before it attaches the clicks, and
 * UnSubscribeToEventsInternal detaches them by the ids stored in the bindings. A click changes the
 * setting first and refreshes afterwards, so the menu shows what really took effect.
 */
#include "ui/SettingsMenu.h"

#include "audio/AudioSystem.h"
#include "core/ContentError.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "ui/CheckboxButton.h"
#include "ui/MarketButton.h"

namespace ui {
namespace {
using Category = audio::AudioSystem::ECategory;

// The language in use is the selected one: white with a dark rim on the
// selected green; another is a neutral choice in dark letters.
constexpr glm::vec4 kSelectedLetters{1.0f, 1.0f, 1.0f, 1.0f};
// Each channel is the hex byte over 255: 1E is 30, and 30 / 255 gives 0.118.
constexpr glm::vec4 kSelectedRim{0.118f, 0.227f, 0.165f, 1.0f};   // #1E3A2A
constexpr glm::vec4 kChoiceLetters{0.18f, 0.204f, 0.251f, 1.0f};  // #2E3440

// A missing object and an object without the component fail alike, with a ContentError that names
// the menu and the path, so the pointers stored from the result are never null.
template <typename T>
T& RequirePart(engine::ui::UiObject& root, const std::string& path, const char* what) {
  engine::ui::UiObject* object = root.Find(path);
  T* part = object ? object->GetComponent<T>() : nullptr;
  if (!part) {
    throw core::ContentError("menu \"" + root.name + "\": its layout needs an object \"" + path + "\" with " + what);
  }
  return *part;
}
}  // namespace

SettingsMenu::SettingsMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                           Context context)
    : LayoutMenu(root, tweens, uiSystem), _context(std::move(context)) {
  _versionLabel = &RequirePart<engine::ui::UiText>(root, "Blocks/Support/Version", "a \"text\"");
  _music.button = &RequirePart<MarketButton>(root, "Blocks/Options/Music", "a \"marketButton\"");
  _sfx.button = &RequirePart<MarketButton>(root, "Blocks/Options/Sfx", "a \"marketButton\"");
  _musicCheckbox = &RequirePart<CheckboxButton>(root, "Blocks/Options/Music/Check", "a \"checkbox\"");
  _sfxCheckbox = &RequirePart<CheckboxButton>(root, "Blocks/Options/Sfx/Check", "a \"checkbox\"");
  // Fills _languages in the order of kLanguages, an order the refresh and the clicks rely on;
  // English is found at Blocks/Options/Language/English, its text at English/Label below that.
  for (size_t i = 0; i < std::size(kLanguages); ++i) {
    _languages[i].button = &RequirePart<MarketButton>(
        root, std::string("Blocks/Options/Language/") + kLanguages[i].button, "a \"marketButton\"");
    _languages[i].label = &RequirePart<engine::ui::UiText>(
        root, std::string("Blocks/Options/Language/") + kLanguages[i].button + "/Label", "a \"text\"");
  }
}

void SettingsMenu::InitializeInternal() { GetFocus(); }

void SettingsMenu::GetFocus() {
  LayoutMenu::GetFocus();
  _versionLabel->text = "v" + _context.version;
  _musicCheckbox->Show();
  _sfxCheckbox->Show();
  RefreshCheckboxes();
  RefreshLanguages();
}

// Selected while the category plays; without sound both show off.
void SettingsMenu::RefreshCheckboxes() {
  // Both an unset callback and a null result mean no sound.
  audio::AudioSystem* sound = _context.audioSystem ? _context.audioSystem() : nullptr;
  auto refresh = [sound](CheckboxButton& box, Category category) {
    if (sound && !sound->IsMute(category)) {
      box.Select();
    } else {
      box.Deselect();
    }
  };
  refresh(*_musicCheckbox, Category::Music);
  refresh(*_sfxCheckbox, Category::Fx);
}

void SettingsMenu::RefreshLanguages() {
  // Without a language callback neither en nor de matches, so both stay tappable.
  const std::string current = _context.language ? _context.language() : std::string();
  for (size_t i = 0; i < std::size(kLanguages); ++i) {
    // The language in use is shown selected and takes no tap.
    const bool selected = current == kLanguages[i].code;
    _languages[i].button->SetInteractable(!selected);
    engine::ui::UiText& label = *_languages[i].label;
    label.color = selected ? kSelectedLetters : kChoiceLetters;
    label.outlineWidth = selected ? 2.0f : 0.0f;
    label.outlineColor = kSelectedRim;
  }
}

// Flips the state the audio system reports, not the one the box shows, so the two cannot drift
// apart.
void SettingsMenu::Toggle(Category category) {
  audio::AudioSystem* sound = _context.audioSystem ? _context.audioSystem() : nullptr;
  if (!sound) return;
  if (sound->IsMute(category)) {
    sound->Unmute(category);
  } else {
    sound->Mute(category);
  }
  RefreshCheckboxes();
}

void SettingsMenu::OnMusicCheckboxClick() { Toggle(Category::Music); }

// Every category but the music shares the effects switch.
void SettingsMenu::OnSfxCheckboxClick() { Toggle(Category::Ui); }

void SettingsMenu::OnLanguageClick(const std::string& code) {
  // The switch comes first because the refresh reads the language back; refreshed earlier, the old
  // one would stay marked.
  if (_context.switchLanguage) _context.switchLanguage(code);
  RefreshLanguages();
}

void SettingsMenu::SubscribeToEventsInternal() {
  GetFocus();
  _music.listener = _music.button->onClick.Subscribe([this] { OnMusicCheckboxClick(); });
  _sfx.listener = _sfx.button->onClick.Subscribe([this] { OnSfxCheckboxClick(); });
  for (size_t i = 0; i < std::size(kLanguages); ++i) {
    // The code is captured by value, since the listener outlives this pass of the loop.
    const std::string code = kLanguages[i].code;
    _languages[i].listener = _languages[i].button->onClick.Subscribe([this, code] { OnLanguageClick(code); });
  }
}

// Expects a SubscribeToEventsInternal before it, as the ids are 0 until then.
void SettingsMenu::UnSubscribeToEventsInternal() {
  _music.button->onClick.Unsubscribe(_music.listener);
  _sfx.button->onClick.Unsubscribe(_sfx.listener);
  for (Binding& language : _languages) language.button->onClick.Unsubscribe(language.listener);
}

}  // namespace ui
