/*
 * Turns the scene data file into a wired and started game. Component roles are registered first,
 * then the file is read and checked, and the market objects, camera and game root are created in
 * that order, each taking its values from the data. The root's start-up runs near the end because
 * it uses the pointers and lists set before it. A missing or wrongly typed required value ends the
 * load with an error that names the file and the key.
 */
#include "core/GameScene.h"

#include <nlohmann/json.hpp>

#include "agents/AgentComponents.h"
#include "agents/MarketVisualFeedbackSystem.h"
#include "core/ContentError.h"
#include "core/GamePlaySytem.h"
#include "core/MarketSystem.h"
#include "economy/CheckoutModel.h"
#include "economy/EmployeeController.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ParticleEffect.h"
#include "engine/TemplateNode.h"
#include "input/InputRig.h"

namespace core {
namespace {

// Reads the scene data file, naming file and key in every error.
class SceneData {
 public:
  // Owns the parsed document. The references and pointers that Object and OptionalObject return
  // point into it, so they are valid only while this reader lives.
  SceneData(nlohmann::json root, std::string fileName) : _root(std::move(root)), _fileName(std::move(fileName)) {}

  // Fail does not return, so the iterator is dereferenced only when the member exists and is an
  // object.
  const nlohmann::json& Object(const char* key) const {
    auto it = _root.find(key);
    if (it == _root.end() || !it->is_object()) Fail(key, "must be an object");
    return *it;
  }

  // Null when the member is absent.
  const nlohmann::json* OptionalObject(const char* key) const {
    // Only an absent key counts as optional: a member that is present but null or of another type
    // still fails.
    auto it = _root.find(key);
    if (it == _root.end()) return nullptr;
    if (!it->is_object()) Fail(key, "must be an object");
    return &*it;
  }

  std::vector<std::string> TextList(const nlohmann::json& owner, const char* ownerKey, const char* key) const {
    auto it = owner.find(key);
    // Builds the dotted name used in errors, such as "MarketView._shopNameList".
    const std::string where = std::string(ownerKey) + "." + key;
    if (it == owner.end() || !it->is_array()) Fail(where, "must be an array of texts");
    std::vector<std::string> list;
    for (const auto& item : *it) {
      // One item of another type rejects the whole list; an empty array is accepted and gives an
      // empty list.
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

  // Position and rotation are each optional: an empty object passes and leaves the transform as it
  // was. The object itself is required.
  void PlaceTransform(const nlohmann::json& owner, const char* ownerKey, const char* key,
                      engine::Transform& transform) const {
    auto it = owner.find(key);
    const std::string where = std::string(ownerKey) + "." + key;
    if (it == owner.end() || !it->is_object()) Fail(where, "must be an object with \"position\" and \"rotation\"");
    try {
      // The contains test must come first, because operator[] on a const JSON object requires the
      // key to exist.
      if (it->contains("position")) transform.SetPosition(engine::TemplateNode::ReadVec3((*it)["position"], where));
      if (it->contains("rotation")) {
        transform.SetEulerAngles(engine::TemplateNode::ReadVec3((*it)["rotation"], where));
      }
    } catch (const std::runtime_error& e) {
      // The reader's message gets the file name put in front, so these errors look like those from
      // Fail.
      throw ContentError(_fileName + ": " + e.what());
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& key, const char* what) const {
    throw ContentError(_fileName + ": key \"" + key + "\" " + what);
  }

  nlohmann::json _root;
  std::string _fileName;
};

// Loads and parses the scene text. The path is looked up first so that even the message about a
// missing resource can name the file.
SceneData ReadSceneData(engine::Engine& engine) {
  const std::string fileName = engine.resources().PathForText(GameScene::kSceneResource);
  auto text = engine.resources().LoadText(GameScene::kSceneResource);
  if (!text) throw ContentError(fileName + ": the game scene data is missing; check the assets folder (--assets)");
  try {
    auto root = nlohmann::json::parse(*text);
    // Thrown inside the try block, yet it leaves unchanged, since the handler below catches only
    // JSON parse errors.
    if (!root.is_object()) throw ContentError(fileName + ": the root must be an object");
    return SceneData(std::move(root), fileName);
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentError(fileName + ": not valid JSON: " + e.what());
  }
}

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
    // An object that already has the effect keeps it, so applying the role twice does not add a
    // second one. Without an "effect" property the name is empty.
    if (!object.GetComponent<engine::ParticleEffect>()) {
      object.AddComponent<engine::ParticleEffect>(object.props.value("effect", std::string()));
    }
  });
}

// Builds everything in dependency order and returns the root, which belongs to its scene object.
// References and pointers to earlier objects are kept while more are created, so the code relies
// on the scene not moving them.
GamePlaySytem& GameScene::Load(engine::Engine& engine) {
  RegisterComponents(engine);
  SceneData data = ReadSceneData(engine);
  engine::Scene& scene = engine.scene();

  engine::SceneObject& stage = scene.CreateObject("Stage");
  engine::SceneObject& marketPosition = scene.CreateObject("marketPosition", &stage.transform);
  engine::SceneObject& parkingPosition = scene.CreateObject("parkingPosition", &stage.transform);

  // The market driver first: its instance must exist before anything reads it.
  engine::SceneObject& marketObject = scene.CreateObject("MarketSystem");
  auto& marketSystem = marketObject.AddComponent<MarketSystem>();
  auto& marketView = marketObject.AddComponent<economy::MarketView>();
  auto& feedback = marketObject.AddComponent<agents::MarketVisualFeedbackSystem>();
  // The root reaches the view through this pointer during and after start-up, so it must be set
  // before StartUp.
  marketSystem._view = &marketView;
  marketSystem.VisualFeedback = &feedback;

  const auto& marketSystemData = data.Object("MarketSystem");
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

  engine::SceneObject& rootObject = scene.CreateObject("GamePlaySytem");
  auto& root = rootObject.AddComponent<GamePlaySytem>();
  root.stageRoot = &stage.transform;
  root.marketSystem = &marketSystem;
  // Must be filled before StartUp, which passes this list to the catalogue loader.
  root.modelIDList = data.TextList(data.Object("GamePlaySytem"), "GamePlaySytem", "modelIDList");
  root.StartUp();
  // Stays after StartUp, which runs the market's Init; placed earlier, it would read the bounds
  // before that has happened.
  inputRig.UseBounds(marketView.cameraBound1, marketView.cameraBound2);
  return root;
}

}  // namespace core
