/*
 * Assembles the splash scene in one pass: it reads the bar's duration, builds the canvas, then
 * looks up the layout's widgets by path and hands them to the loading screen and the sign-in
 * dialog. The canvas has to be built before any lookup, since the paths exist only once the layout
 * is instantiated. Broken data or a missing required widget ends the load with a ContentError that
 * names the file.
 */
#include "game/SplashScene.h"

#include <nlohmann/json.hpp>

#include "core/ContentError.h"
#include "engine/Engine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/SplashCanvas.h"
#include "services/AccountService.h"
#include "services/SignInDialog.h"
#include "services/SplashScreen.h"

namespace game {
namespace {

// The bar's duration in seconds, from the scene data; none when the file
// is missing (the component's own default then).
std::optional<float> ReadDuration(engine::Engine& engine) {
  const std::string fileName = engine.resources().PathForText(SplashScene::kSceneResource);
  auto text = engine.resources().LoadText(SplashScene::kSceneResource);
  if (!text) return std::nullopt;
  // Parsing is told not to throw: broken JSON yields a value that is not an object, so it ends in
  // the same ContentError below as a missing or negative duration. A duration of 0 is accepted.
  const auto root = nlohmann::json::parse(*text, nullptr, false);
  const nlohmann::json* duration = nullptr;
  if (root.is_object() && root.contains("SplashScreen") && root["SplashScreen"].is_object()) {
    auto it = root["SplashScreen"].find("_duration");
    if (it != root["SplashScreen"].end()) duration = &*it;
  }
  if (!duration || !duration->is_number() || duration->get<float>() < 0) {
    throw core::ContentError(fileName + ": key \"SplashScreen._duration\" must be a number of seconds, 0 or more");
  }
  return duration->get<float>();
}

// Finds a widget that the scene cannot work without. A wrong path and an object lacking the
// component fail alike, with the path in the message, so callers can take the address of the
// result without a null check.
template <class T>
T& Require(SplashCanvas& canvas, const char* path) {
  engine::ui::UiObject* object = canvas.canvas().Find(path);
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) {
    throw core::ContentError(std::string("ui/") + SplashCanvas::kLayout + ".json: \"" + path +
                             "\" is missing or lacks its " + "widget");
  }
  return *component;
}

}  // namespace

// The duration is read before any object is created, so broken scene data leaves nothing
// half-built in the scene.
services::SplashScreen& SplashScene::Load(engine::Engine& engine, services::AccountService& account,
                                          ui::UISystem::Screen screen,
                                          std::optional<services::AccountDialog::eAnswer> script) {
  const std::optional<float> duration = ReadDuration(engine);
  engine::Scene& scene = engine.scene();
  auto& canvas = scene.CreateObject("SplashCanvas").AddComponent<SplashCanvas>();
  canvas.Build(screen.size, screen.safeTop, screen.safeBottom);

  engine::SceneObject& splashObject = scene.CreateObject("SplashScreen");
  auto& splash = splashObject.AddComponent<services::SplashScreen>();
  // Without a scene file the component keeps the duration it was constructed with.
  if (duration) splash._duration = *duration;
  auto& bar = Require<engine::ui::UiSlider>(canvas, "Splash/Loading/Bar");
  // The bar only shows progress; the player must not be able to drag it.
  bar.interactable = false;
  splash._progressBar = &bar;
  splash.loginButton = &Require<engine::ui::UiButton>(canvas, "Splash/Login");
  // The tap object is the login button's own object, so showing or hiding it affects that button.
  splash.goTap = &splash.loginButton->object();
  splash.playWithoutSignInButton = &Require<engine::ui::UiButton>(canvas, "Splash/PlayWithoutSignIn");
  splash.goLoading = canvas.canvas().Find("Splash/Loading");
  splash.account = &account;
  splash.clientId = engine.settings().GetString(kClientIdKey, kDefaultClientId);

  services::SignInDialog::Parts parts;
  parts.root = canvas.canvas().Find("Splash/SignIn");
  parts.name = &Require<engine::ui::UiText>(canvas, "Splash/SignIn/Card/NameField/Name");
  parts.play = &Require<engine::ui::UiButton>(canvas, "Splash/SignIn/Card/Play");
  parts.cancel = &Require<engine::ui::UiButton>(canvas, "Splash/SignIn/Card/Cancel");
  if (!parts.root) throw core::ContentError("ui/splash.json: \"Splash/SignIn\" is missing");
  // The name field is filled before Bind, so the dialog starts with the localized default name.
  parts.name->text = engine.localization().GetText("UI_SIGN_IN_DEFAULT_NAME", "UI");
  scene.CreateObject("SignInDialog").AddComponent<services::SignInDialog>().Bind(parts, &account, script);
  return splash;
}

}  // namespace game
