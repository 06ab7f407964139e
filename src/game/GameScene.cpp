/*
 * Builds the market scene from a JSON data file and starts the game on it. Load registers the
 * component roles and the update order, reads the data, creates the objects, wires their
 * references and then calls StartUp on the root. Whatever StartUp uses must be wired before that
 * call; the camera limits, the tutorial and the glide to new shops are connected after it.
 * SceneData checks each value as it is read and reports broken content as a core::ContentError
 * with file and key. Without the interface's layout the scene still loads, leaving out the
 * tutorial and the glide.
 */
#include "game/GameScene.h"

#include <map>
#include <nlohmann/json.hpp>

#include "agents/AgentComponents.h"
#include "agents/CarVipSystem.h"
#include "agents/MarketVisualFeedbackSystem.h"
#include "agents/MarketVisualModel.h"
#include "agents/ParkingVisualModel.h"
#include "audio/SilentAudioBackend.h"
#include "core/ContentError.h"
#include "core/PremiumResearchStaticModel.h"
#include "economy/CheckoutModel.h"
#include "economy/EmployeeController.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleEffect.h"
#include "engine/TemplateNode.h"
#include "game/FrameOrder.h"
#include "game/GamePlaySytem.h"
#include "game/MarketSystem.h"
#include "game/RewardedVideos.h"
#include "input/CameraMovementController.h"
#include "input/InputRig.h"
#include "input/SelectSystem.h"
#include "ui/CameraGlideToNewShop.h"
#include "ui/TutorialController.h"
#include "ui/UiLayouts.h"

namespace game {
namespace {

// Reads the scene data file, naming file and key in every error.
class SceneData {
 public:
  SceneData(nlohmann::json root, std::string fileName) : _root(std::move(root)), _fileName(std::move(fileName)) {}

  // The reference points into _root, as the pointer from OptionalObject does, so neither may be
  // used after this SceneData is gone.
  const nlohmann::json& Object(const char* key) const {
    auto it = _root.find(key);
    if (it == _root.end() || !it->is_object()) Fail(key, "must be an object");
    return *it;
  }

  // Null when the member is absent.
  const nlohmann::json* OptionalObject(const char* key) const {
    auto it = _root.find(key);
    if (it == _root.end()) return nullptr;
    // Only a missing member counts as absent. One that is there with another type, JSON null
    // included, is an error, so a slip in the data does not pass for a section left out.
    if (!it->is_object()) Fail(key, "must be an object");
    return &*it;
  }

  // `ownerKey` serves only the error text, as in "MarketView._shopNameList". An empty array is
  // accepted and gives an empty list; a single item that is not a text refuses the whole list.
  std::vector<std::string> TextList(const nlohmann::json& owner, const char* ownerKey, const char* key) const {
    auto it = owner.find(key);
    const std::string where = std::string(ownerKey) + "." + key;
    if (it == owner.end() || !it->is_array()) Fail(where, "must be an array of texts");
    std::vector<std::string> list;
    for (const auto& item : *it) {
      if (!item.is_string()) Fail(where, "must be an array of texts");
      list.push_back(item.get<std::string>());
    }
    return list;
  }

  std::string Text(const nlohmann::json& owner, const char* ownerKey, const char* key) const {
    auto it = owner.find(key);
    if (it == owner.end() || !it->is_string()) Fail(std::string(ownerKey) + "." + key, "must be a text");
    return it->get<std::string>();
  }

  std::map<int, std::string> StepNames(const nlohmann::json& owner, const char* ownerKey, const char* key) const {
    auto it = owner.find(key);
    const std::string where = std::string(ownerKey) + "." + key;
    if (it == owner.end() || !it->is_object()) Fail(where, "must be an object of step numbers and names");
    // Keyed by number, so steps sort as 2, 10; as texts in the JSON object "10" comes before "2".
    std::map<int, std::string> names;
    for (const auto& [step, name] : it->items()) {
      int number = 0;
      try {
        number = std::stoi(step);
      } catch (const std::exception&) {
        // stoi throws for a key such as "intro" and for a number too large for an int; both are
        // reported under the key's full name.
        Fail(where + "." + step, "must be a step number");
      }
      if (!name.is_string()) Fail(where + "." + step, "must be a text");
      names[number] = name.get<std::string>();
    }
    return names;
  }

  float PositiveNumber(const nlohmann::json& owner, const char* ownerKey, const char* key) const {
    auto it = owner.find(key);
    // The order of the tests matters: get on a value that is not a number would throw the JSON
    // library's own error, without file and key.
    if (it == owner.end() || !it->is_number() || it->get<double>() <= 0) {
      Fail(std::string(ownerKey) + "." + key, "must be a number above 0");
    }
    return it->get<float>();
  }

  // Either of the two members may be missing, and the transform then keeps what it has for that
  // part.
  void PlaceTransform(const nlohmann::json& owner, const char* ownerKey, const char* key,
                      engine::Transform& transform) const {
    auto it = owner.find(key);
    const std::string where = std::string(ownerKey) + "." + key;
    if (it == owner.end() || !it->is_object()) Fail(where, "must be an object with \"position\" and \"rotation\"");
    try {
      if (it->contains("position")) transform.SetPosition(engine::TemplateNode::ReadVec3((*it)["position"], where));
      if (it->contains("rotation")) {
        transform.SetEulerAngles(engine::TemplateNode::ReadVec3((*it)["rotation"], where));
      }
    } catch (const std::runtime_error& e) {
      // ReadVec3 is told only the key, so the file name is put in front of its message here.
      throw core::ContentError(_fileName + ": " + e.what());
    }
  }

  // The premium research menu's records; none when the scene lists none.
  // A record the game cannot apply stops the start.
  std::vector<core::PremiumResearchStaticModel> PremiumResearches() const {
    const nlohmann::json* menu = OptionalObject("PremiumResearchesMenu");
    if (!menu) return {};
    auto it = menu->find("researchesTemplateIds");
    const std::string where = _fileName + ": PremiumResearchesMenu.researchesTemplateIds";
    // Leaving out the whole menu is allowed, but a menu without its list is treated as a mistake.
    if (it == menu->end()) throw core::ContentError(where + " is missing: list the menu's records there");
    return core::PremiumResearchStaticModel::ReadList(*it, where);
  }

 private:
  // Must not return: the callers go on to use the iterator they have just found to be bad.
  [[noreturn]] void Fail(const std::string& key, const char* what) const {
    throw core::ContentError(_fileName + ": key \"" + key + "\" " + what);
  }

  nlohmann::json _root;
  std::string _fileName;
};

SceneData ReadSceneData(engine::Engine& engine) {
  // Worked out before loading, so that the error for a missing file can name it too.
  const std::string fileName = engine.resources().PathForText(GameScene::kSceneResource);
  auto text = engine.resources().LoadText(GameScene::kSceneResource);
  if (!text)
    throw core::ContentError(fileName + ": the game scene data is missing; check the assets folder (--assets)");
  try {
    auto root = nlohmann::json::parse(*text);
    if (!root.is_object()) throw core::ContentError(fileName + ": the root must be an object");
    // The handler below rewrites only parse errors; the ContentError for a wrong root passes it
    // unchanged.
    return SceneData(std::move(root), fileName);
  } catch (const nlohmann::json::parse_error& e) {
    throw core::ContentError(fileName + ": not valid JSON: " + e.what());
  }
}

// A place of the market by name: "PARKING" (the lot), a zone id (where
// that shop or lane stands in the building) or a child of the building
// ("entrance", "office"). Looked up when needed: both are rebuilt in play.
engine::Transform* MarketAnchor(MarketSystem& market, const std::string& name) {
  // The order decides when names clash: "PARKING" comes first, then a zone id, and a child of the
  // building only when no zone has that name. Null means that the place does not exist at the
  // moment, so callers must test the result.
  agents::MarketAgents& agents = market.agents();
  if (name == "PARKING") return agents.Parking() ? &agents.Parking()->transform() : nullptr;
  if (engine::Transform* zone = agents.ZoneTransform(name)) return zone;
  agents::MarketVisualModel* building = agents.Building();
  return building ? building->transform().Find(name) : nullptr;
}

// Keeps the silent backend of a scene loaded without a sound device.
class SilentAudioHolder : public engine::Component {
 public:
  audio::SilentAudioBackend backend;
};

}  // namespace

void GameScene::RegisterComponents(engine::Engine& engine) {
  // Each subsystem adds the roles of its templates here.
  engine::ComponentRegistry& registry = engine.components();
  agents::AgentComponents::Register(registry);
  input::InputRig::RegisterComponents(registry);
  registry.Register<economy::GeneratorModel>("GeneratorModel");
  registry.Register<economy::CheckoutModel>("CheckoutModel");
  registry.Register<economy::EmployeeController>("EmployeeController");
  registry.Register("ParticleEffect", [](engine::SceneObject& object) {
    // An object that already has the effect keeps it and gets no second one. When its props name
    // no effect, the component is made with an empty name.
    if (!object.GetComponent<engine::ParticleEffect>()) {
      object.AddComponent<engine::ParticleEffect>(object.props.value("effect", std::string()));
    }
  });
}

GamePlaySytem& GameScene::Load(engine::Engine& engine) {
  // On an object of the scene made first, so that the silence outlives the
  // sound players (the scene lets every component go before it frees any),
  // a start-up that fails half-way included.
  auto& holder = engine.scene().CreateObject("SilentAudio").AddComponent<SilentAudioHolder>();
  return Load(engine, holder.backend);
}

GamePlaySytem& GameScene::Load(engine::Engine& engine, audio::AudioBackend& audioBackend, ui::UISystem::Screen screen) {
  RegisterComponents(engine);
  engine.SetUpdateOrder(FrameOrder::Market());
  // The file and the research records are read before this function creates an object, so missing
  // or malformed data stops the load early. The sections read further down are checked only when
  // their turn comes.
  SceneData data = ReadSceneData(engine);
  std::vector<core::PremiumResearchStaticModel> premiumResearches = data.PremiumResearches();
  engine::Scene& scene = engine.scene();

  engine::SceneObject& stage = scene.CreateObject("Stage");
  engine::SceneObject& marketPosition = scene.CreateObject("marketPosition", &stage.transform);
  engine::SceneObject& parkingPosition = scene.CreateObject("parkingPosition", &stage.transform);

  // The market driver first: its instance must exist before anything reads it.
  engine::SceneObject& marketObject = scene.CreateObject("MarketSystem");
  auto& marketSystem = marketObject.AddComponent<MarketSystem>();
  auto& marketView = marketObject.AddComponent<economy::MarketView>();
  auto& feedback = marketObject.AddComponent<agents::MarketVisualFeedbackSystem>();

  const auto& marketSystemData = data.Object("MarketSystem");
  // Texts are copied out of the data, so the components do not depend on `data`, which ends with
  // this function.
  marketSystem._carTemplate = data.Text(marketSystemData, "MarketSystem", "_carTemplate");

  const auto& viewData = data.Object("MarketView");
  marketView._shopNameList = data.TextList(viewData, "MarketView", "_shopNameList");
  data.PlaceTransform(viewData, "MarketView", "marketPosition", marketPosition.transform);
  data.PlaceTransform(viewData, "MarketView", "parkingPosition", parkingPosition.transform);
  marketView.marketPosition = &marketPosition.transform;
  marketView.parkingPosition = &parkingPosition.transform;

  // The camera exists before the start-up so that everything started finds it.
  const input::InputRig inputRig =
      input::InputRig::Build(scene, data.OptionalObject("Camera"), engine.resources().PathForText(kSceneResource));

  // The interface's canvas, built from its layout now and started by the
  // root in its place in the start-up. Every layout is checked here.
  // Assets without the game's layout (tools, small test sets) run without it.
  auto widgets = std::make_unique<ui::MarketWidgets>(ui::MarketWidgets::ServicesFor(engine));
  // The widgets are made first because their readers are needed to load the layouts.
  ui::UiLayouts layouts = ui::UiLayouts::LoadAll(engine.resources(), &widgets->readers());
  // Stays null when the assets hold no interface layout; the code below tests it before each use
  // of the interface.
  ui::UISystem* uiSystem = nullptr;
  if (layouts.Has(ui::UISystem::kLayout)) {
    uiSystem = &scene.CreateObject("UISystem").AddComponent<ui::UISystem>();
    // Layouts and widgets are both moved away here and must not be used afterwards.
    uiSystem->Build(std::move(layouts), std::move(widgets), &marketView, screen);
    if (input::SelectSystem* selection = input::SelectSystem::Find(scene)) uiSystem->ConnectSelection(*selection);
    if (ui::PremiumResearchesMenu* premium = uiSystem->premiumResearchesMenu()) {
      // The records were read at the top of Load, so a broken one stops the start even when no
      // menu takes them.
      premium->researchesTemplateIds = std::move(premiumResearches);
    }
  } else {
    engine::Log::Warning(std::string("#UI# ui/") + ui::UISystem::kLayout +
                         ".json is not in the assets: the game runs without its interface");
  }

  // Runs with or without an interface; `uiSystem` may be null here.
  RewardedVideos::Install(engine, uiSystem);

  engine::SceneObject& vipObject = scene.CreateObject("CarVipSystem");
  auto& carVipSystem = vipObject.AddComponent<agents::CarVipSystem>();
  const auto& vipData = data.Object("CarVipSystem");
  carVipSystem._carVipObj = data.Text(vipData, "CarVipSystem", "_carVipObj");
  carVipSystem.NextSpawnDelay = data.PositiveNumber(vipData, "CarVipSystem", "NextSpawnDelay");

  engine::SceneObject& rootObject = scene.CreateObject("GamePlaySytem");
  auto& root = rootObject.AddComponent<GamePlaySytem>();
  // Init tests these pointers and passes over a system that is null, so one wired after StartUp
  // would miss its start.
  root._UISytem = uiSystem;
  root.audioBackend = &audioBackend;
  root.stageRoot = &stage.transform;
  root.marketSystem = &marketSystem;
  root.carVipSystem = &carVipSystem;
  // Bound before StartUp, because Init calls into the market system, first for its agents and then
  // for its own Init.
  marketSystem.Bind(&root, marketView, &feedback);
  // Init hands this list to LoadData, so it too has to be filled before StartUp.
  root.modelIDList = data.TextList(data.Object("GamePlaySytem"), "GamePlaySytem", "modelIDList");
  root.StartUp();
  // Read after StartUp, so that bounds set during the start-up are the ones the camera gets.
  inputRig.UseBounds(marketView.cameraBound1, marketView.cameraBound2);
  // The covered part is a share of the screen height: a bar that ends at 108 on a screen 1080 high
  // gives 0.1. A height of 0 is left out, as it cannot be divided by.
  if (uiSystem && inputRig.movement && screen.size.y > 0.0f) {
    inputRig.movement->SetCoveredTop(uiSystem->TopBarBottom() / screen.size.y);
  }
  if (uiSystem) {
    // Required only together with the interface; without one this section may be missing from the
    // file.
    const auto& tutorialData = data.Object("TutorialController");
    ui::TutorialController::Anchors anchors;
    anchors.start = data.Text(tutorialData, "TutorialController", "cameraStart");
    anchors.byStep = data.StepNames(tutorialData, "TutorialController", "cameraTargets");
    anchors.pointAt = data.StepNames(tutorialData, "TutorialController", "pointerTargets");
    // The capture refers to the component itself, not to a local of this function, so it holds
    // after Load returns for as long as the component lives. The name is looked up at each call,
    // which finds the new transform after a rebuild.
    anchors.find = [&marketSystem](const std::string& name) { return MarketAnchor(marketSystem, name); };
    auto& tutorial = scene.CreateObject("TutorialController").AddComponent<ui::TutorialController>();
    tutorial.Bind(*uiSystem, inputRig.movement, std::move(anchors));
    // Set after StartUp, so the tutorial hears only of milestones reported from here on. The
    // agents keep a plain pointer and do not own it.
    marketSystem.agents().milestones = &tutorial;
    scene.CreateObject("CameraGlideToNewShop")
        .AddComponent<ui::CameraGlideToNewShop>()
        .Bind(*uiSystem, marketView, inputRig.movement);
  }
  return root;
}

}  // namespace game
