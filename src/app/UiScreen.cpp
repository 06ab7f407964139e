/*
 * Ties one canvas, its event system and its pointer module to the engine's gesture layer, and
 * hands each finger event to both. Whether _own is set decides the rest: with it, Show builds
 * layouts and Tick runs input and widgets; without it the three pointers are borrowed, Show throws
 * and Tick does nothing.
 */
#include "app/UiScreen.h"

#include "core/ContentError.h"
#include "engine/Engine.h"
#include "engine/ui/UiMask.h"
#include "ui/UISystem.h"

namespace app {

UiScreen::Own::Own(engine::Engine& engine)
    : widgets(ui::MarketWidgets::ServicesFor(engine)),
      layouts(ui::UiLayouts::LoadAll(engine.resources(), &widgets.readers())) {}

UiScreen::UiScreen(engine::Engine& engine, glm::vec2 screenSize, float safeTop, float safeBottom)
    : _engine(engine), _own(std::make_unique<Own>(engine)) {
  _canvas = &_own->canvas;
  _events = &_own->events;
  _module = &_own->module;
  _canvas->SetScreen(screenSize, safeTop, safeBottom);
  _engine.gestures().SetInterfaceHitTest(input::FilteredInputModule::InterfaceHitTest(*_canvas));
}

UiScreen::UiScreen(engine::Engine& engine, ui::UISystem& game)
    : UiScreen(engine, game.canvas(), game.events(), game.module()) {}

UiScreen::UiScreen(engine::Engine& engine, engine::ui::UiCanvas& canvas, engine::ui::UiEventSystem& events,
                   input::FilteredInputModule& module)
    : _engine(engine), _canvas(&canvas), _events(&events), _module(&module) {
  _engine.gestures().SetInterfaceHitTest(input::FilteredInputModule::InterfaceHitTest(*_canvas));
}

// Touches only the engine, so a borrowed canvas may already be gone. Destroy the old screen before
// making its successor, or this clears the successor's hit test.
UiScreen::~UiScreen() { _engine.gestures().SetInterfaceHitTest({}); }

engine::ui::UiObject& UiScreen::Show(const std::string& layout) {
  if (!_own) throw core::ContentError("the game's interface shows its layouts itself; \"" + layout + "\" is not one");
  engine::ui::UiObject& shown = _own->layouts.Instantiate(layout, _canvas->root());
  _canvas->Layout();
  return shown;
}

void UiScreen::Tick(float deltaTime) {
  if (!_own) return;
  _module->RunFrame(_engine.input(), _engine.time());
  _canvas->Update(deltaTime);
}

std::optional<glm::vec2> UiScreen::Locate(const std::string& target) const {
  auto* object = _canvas->Find(target);
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  const glm::vec4 box = object->ScreenBounds();
  // The bounds are x, y, width, height: (100, 40, 60, 20) gives the centre (130, 50).
  const glm::vec2 centre(box.x + box.z * 0.5f, box.y + box.w * 0.5f);
  // A player cannot tap what a list has scrolled away or what is off the screen.
  const glm::vec2 screen = _canvas->screenSize();
  if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y) return std::nullopt;
  // Starts at the parent, so the object's own mask is not asked. Nested masks must all contain the
  // centre; an object half scrolled away is still found while its centre shows.
  for (const engine::ui::UiObject* at = object->parent(); at; at = at->parent()) {
    if (at->GetComponent<engine::ui::UiMask>() && !at->ContainsScreenPoint(centre)) return std::nullopt;
  }
  return centre;
}

// The gestures hear of a press first: whether it lands on the interface is
// settled before the interface reacts to it (a press that closes a hint).
void UiPointerSink::FingerDown(long long finger, float x, float y) {
  _next.FingerDown(finger, x, y);
  _screen.module().PointerDown(finger, {x, y}, _engine.time());
}

// Moves and lifts reach the interface first, unlike presses. Nothing is swallowed here: the
// gestures get the event even when it lies on the interface.
void UiPointerSink::FingerMove(long long finger, float x, float y) {
  _screen.module().PointerMove(finger, {x, y}, _engine.time());
  _next.FingerMove(finger, x, y);
}

void UiPointerSink::FingerUp(long long finger, float x, float y) {
  _screen.module().PointerUp(finger, {x, y}, _engine.time());
  _next.FingerUp(finger, x, y);
}

}  // namespace app
