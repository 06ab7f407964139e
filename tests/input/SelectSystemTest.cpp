/*
 * Sends finger gestures through the engine and checks which building the select system picks,
 * which menu it opens and what it logs. Most tests use SelectScene, a small scene with a camera
 * and one shop, where a world point is projected to the screen and tapped there. GameSelectionTest
 * loads the full game scene instead, to show that its own camera and buildings work with the same
 * path. The last test sends one tap both to the UI's pointer module and to the gestures, where the
 * interface has to win.
 */
#include "input/SelectSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "agents/ParkingVisualModel.h"
#include "economy/CheckoutModel.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiPanel.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"
#include "input/FilteredInputModule.h"
#include "input/SelectController.h"
#include "ui/TutorialController.h"

namespace {

using input::SelectController;

// Keeps the log lines written while it lives.
class LogLines {
 public:
  // The sink captures this, so the object has to stay where it was built. The sink found here is
  // put back by the destructor, so nested instances have to end in reverse order.
  LogLines()
      : _previous(engine::Log::SetSink([this](engine::Log::Level, std::string_view l) { lines.emplace_back(l); })) {}
  ~LogLines() { engine::Log::SetSink(_previous); }
  // Counts whole lines that are equal to the text, not lines that merely contain it.
  int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink _previous;
};

// Moves the caller's time on by a full second, so that successive taps stay apart and time runs
// forward for the recognizer.
void Tap(engine::GestureRecognizer& gestures, glm::vec2 at, double& time) {
  gestures.FingerDown(1, at, time);
  gestures.FingerUp(1, at, time + 0.1);
  time += 1.0;
}

// A camera as in the game, the select system and one shop, FRUIT, at the origin.
class SelectScene {
 public:
  // Pitched 50 degrees down from a height of 30.64, the camera meets the ground 30.64 / tan 50 =
  // 25.71 further on, which is the origin. The shop is thus in the middle of the view, 40 units
  // away and well inside the far plane at 81.
  SelectScene() {
    auto& cameraObject = engine.scene().CreateObject("Main Camera");
    // The tag is what makes this the main camera; one of the cases below clears it to take the
    // camera away.
    cameraObject.tag = engine::Camera::kMainCameraTag;
    cameraObject.transform.SetPosition({0, 30.64f, -25.71f});
    cameraObject.transform.SetEulerAngles({50, 0, 0});
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->orthographicSize = 12;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 81;
    select = &engine.scene().CreateObject("Input").AddComponent<input::SelectSystem>();
    // The menus are replaced by recorders, so a test can tell which one was opened, how often, and
    // for which shop.
    select->menus.ShowSellingPointMenu = [this](economy::GeneratorModel& shown) { shopsShown.push_back(&shown); };
    select->menus.ShowCashierMenu = [this] { ++cashierMenus; };
    select->menus.ShowOfficeManagerMenu = [this] { ++officeMenus; };

    shop = &Building("fruit_1", {0, 0, 0}, SelectController::ZONE).AddComponent<economy::GeneratorModel>();
    shop->id = "FRUIT";
  }

  // The box is 1.2 high and centred at 0.6, so it stands on the ground, and it reaches 2 to each
  // side. Buildings 8 apart therefore leave a gap between them. The type is set after the
  // component is added, because adding it takes the type from the template's props.
  engine::SceneObject& Building(const std::string& name, glm::vec3 at, SelectController::eType type) {
    auto& object = engine.scene().CreateObject(name);
    object.transform.SetPosition(at);
    object.layer = input::SelectSystem::kLayer;
    object.collider = engine::BoxCollider{{0, 0.6f, 0}, {4, 1.2f, 4}};
    object.AddComponent<SelectController>().type = type;
    return object;
  }

  // Projects through the stored camera pointer rather than looking up the main camera, so a tap
  // can still be sent when the scene has none.
  void TapAt(glm::vec3 world) { Tap(engine.gestures(), glm::vec2(camera->WorldToScreenPoint(world)), _time); }

  // The engine is given the clock's address, so the clock comes first. The pointers below refer to
  // objects in the engine's scene and are valid only as long as it lives.
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  engine::Camera* camera = nullptr;
  input::SelectSystem* select = nullptr;
  economy::GeneratorModel* shop = nullptr;
  std::vector<economy::GeneratorModel*> shopsShown;
  int cashierMenus = 0;
  int officeMenus = 0;

 private:
  double _time = 0.0;
};

TEST(SelectSystemTest, ATapOnAShopSelectsExactlyThatShop) {
  SelectScene scene;
  scene.Building("bakery_1", {8, 0, 0}, SelectController::ZONE).AddComponent<economy::GeneratorModel>().id = "BAKERY";
  LogLines log;
  // Off the centre but within the 2 units the shop's box reaches, and far from the bakery at 8.
  scene.TapAt({0.5f, 0.6f, 0.5f});
  ASSERT_EQ(scene.shopsShown.size(), 1u);
  EXPECT_EQ(scene.shopsShown[0], scene.shop);
  EXPECT_EQ(scene.select->selectedObject(), &scene.shop->gameObject());
  EXPECT_EQ(scene.select->selectedZoneId(), "FRUIT");
  EXPECT_EQ(log.Count("#Input# Selected FRUIT"), 1);

  scene.TapAt({0, 0, 10});  // bare ground: the highlight goes
  EXPECT_EQ(scene.select->selectedObject(), nullptr);
  // Letting go of the selection opens no menu, so the count stays at one.
  EXPECT_EQ(scene.shopsShown.size(), 1u);
}

TEST(SelectSystemTest, TheZoneIdComesFromTheModelThenTheTemplate) {
  SelectScene scene;
  // Three sources for the id: this lane has a model with an id, the office has neither a model nor
  // a zone and ends up as OFFICE, and the bare lane has only the zone in its props.
  scene.Building("checkout_1", {8, 0, 0}, SelectController::CHECKOUT).AddComponent<economy::CheckoutModel>().id =
      "CHECKOUT2";
  auto& office = scene.Building("office", {-8, 0, 0}, SelectController::OFFICE);
  scene.Building("bare_lane", {0, 0, 8}, SelectController::CHECKOUT).props["zone"] = "CHECKOUT9";

  scene.TapAt({8, 0.6f, 0});
  EXPECT_EQ(scene.select->selectedZoneId(), "CHECKOUT2");
  EXPECT_EQ(scene.cashierMenus, 1);
  scene.TapAt({-8, 0.6f, 0});
  EXPECT_EQ(scene.select->selectedZoneId(), "OFFICE");
  EXPECT_EQ(scene.select->selectedObject(), &office);
  EXPECT_EQ(scene.officeMenus, 1);
  scene.TapAt({0, 0.6f, 8});
  EXPECT_EQ(scene.select->selectedZoneId(), "CHECKOUT9");
  // The menu follows the kind of building, so the lane without a model opens the cashier menu too.
  EXPECT_EQ(scene.cashierMenus, 2);
}

TEST(SelectSystemTest, TapsThatSelectNothing) {
  struct Case {
    const char* what;
    // Changes one thing in a scene where the same tap would otherwise select the shop.
    std::function<void(SelectScene&)> arrange;
  } cases[] = {
      {"the tap lands on the interface",
       [](SelectScene& s) { s.engine.gestures().SetInterfaceHitTest([](glm::vec2) { return true; }); }},
      {"the building's kind is NONE",
       [](SelectScene& s) { s.shop->gameObject().GetComponent<SelectController>()->type = SelectController::NONE; }},
      {"the building's kind is INVALID",
       [](SelectScene& s) { s.shop->gameObject().GetComponent<SelectController>()->type = SelectController::INVALID; }},
      {"something else on the Gameplay layer is hit first",
       [](SelectScene& s) {
         auto& car = s.engine.scene().CreateObject("car");
         car.layer = input::SelectSystem::kLayer;
         // 10 units along the view, while the shop is 40 away, so the ray meets the car first. The
         // car has no SelectController, and the tap does not go on to the shop behind it.
         car.transform.SetPosition(s.camera->transform().position() + s.camera->transform().forward() * 10.0f);
         car.collider = engine::BoxCollider{{0, 0, 0}, {40, 40, 1}};
       }},
      {"the scene has no main camera", [](SelectScene& s) { s.camera->gameObject().tag.clear(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, so that one arrangement cannot spoil the next.
    SelectScene scene;
    c.arrange(scene);
    scene.TapAt({0, 0.6f, 0});
    EXPECT_TRUE(scene.shopsShown.empty());
    EXPECT_EQ(scene.select->selectedObject(), nullptr);
  }
}

TEST(SelectSystemTest, OnlyTheGameplayLayerCountsAndDragsSelectNothing) {
  SelectScene scene;
  auto& decoration = scene.engine.scene().CreateObject("tree");
  // Same place and size as the car that blocks the tap in the table above; only the layer differs,
  // and this one is passed over.
  decoration.transform.SetPosition(scene.camera->transform().position() + scene.camera->transform().forward() * 10.f);
  decoration.collider = engine::BoxCollider{{0, 0, 0}, {40, 40, 1}};  // on the Default layer

  const glm::vec2 onShop = glm::vec2(scene.camera->WorldToScreenPoint({0, 0.6f, 0}));
  scene.engine.gestures().FingerDown(1, onShop, 0.0);
  // 30 pixels away is enough to make it a drag, and the recognizer does not forget that when the
  // finger returns.
  scene.engine.gestures().FingerMove(1, onShop + glm::vec2(30, 0), 0.05);
  scene.engine.gestures().FingerUp(1, onShop, 0.1);  // back where it began, but it was a drag
  EXPECT_TRUE(scene.shopsShown.empty());

  // The same spot without the move does select, so neither the tree nor the finished drag stands
  // in the way.
  scene.TapAt({0, 0.6f, 0});
  EXPECT_EQ(scene.shopsShown.size(), 1u);
}

TEST(SelectControllerTest, TheKindComesFromTheTemplate) {
  SelectScene scene;
  LogLines log;
  struct Case {
    // Held as JSON so that a value that is not a string can be tried as well; it gives INVALID and
    // one log line, like an unknown name.
    nlohmann::json type;
    SelectController::eType expected;
    bool complains;
  } cases[] = {
      {"ZONE", SelectController::ZONE, false},     {"PARKING", SelectController::PARKING, false},
      {"OFFICE", SelectController::OFFICE, false}, {"SHOP", SelectController::INVALID, true},
      {3, SelectController::INVALID, true},
  };
  for (const auto& c : cases) {
    // All cases share one scene and one log, so the lines are dropped to count only those of this
    // case.
    log.lines.clear();
    auto& object = scene.engine.scene().CreateObject("building");
    object.props["type"] = c.type;
    EXPECT_EQ(object.AddComponent<SelectController>().type, c.expected) << c.type;
    EXPECT_EQ(log.lines.size(), c.complains ? 1u : 0u) << c.type;
  }
}

// The real game scene: the camera it builds, the market it shows.
class GameSelectionTest : public ::testing::Test {
 protected:
  // The folder is named after the test, so tests do not share saved data, and it is emptied first
  // in case an earlier run was cut short.
  void SetUp() override {
    dataFolder = std::filesystem::temp_directory_path() /
                 ("shopfront_input_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    platform = std::make_unique<engine::Engine>(
        engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = dataFolder.string(), .clock = &clock});
    root = &game::GameScene::Load(*platform);
    platform->Tick(1.0f / 60);
  }
  void TearDown() override {
    // The engine goes before the folder it was given for its data. From here on root points to
    // nothing valid.
    platform.reset();
    std::filesystem::remove_all(dataFolder);
  }

  economy::MarketView& market() const { return *root->marketSystem->View(); }
  // The building has to have a collider, as it is dereferenced unchecked. A failed ASSERT in here
  // leaves only this function, so the calling test carries on.
  void TapOn(const engine::SceneObject& building) {
    const engine::Camera* camera = engine::Camera::Main(platform->scene());
    ASSERT_NE(camera, nullptr);
    // The collider's centre is local to the building, so it goes through the transform before it
    // is projected.
    const glm::vec3 centre = building.transform.TransformPoint(building.collider->center);
    Tap(platform->gestures(), glm::vec2(camera->WorldToScreenPoint(centre)), time);
  }

  std::filesystem::path dataFolder;
  // Declared before the engine that holds its address, so it is destroyed after it.
  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<engine::Engine> platform;
  game::GamePlaySytem* root = nullptr;
  double time = 0.0;
};

TEST_F(GameSelectionTest, TheGameHasAMainCameraInsideItsBounds) {
  const engine::Camera* camera = engine::Camera::Main(platform->scene());
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->orthographic);
  const engine::SceneObject* bound1 = platform->scene().Find("cameraBound1");
  const engine::SceneObject* bound2 = platform->scene().Find("cameraBound2");
  ASSERT_TRUE(bound1 && bound2);
  const glm::vec3 position = camera->transform().position();
  // The first bound is the low corner and the second the high one, on x and z; the height is not
  // checked.
  EXPECT_GE(position.x, bound1->transform.position().x);
  EXPECT_LE(position.x, bound2->transform.position().x);
  EXPECT_GE(position.z, bound1->transform.position().z);
  EXPECT_LE(position.z, bound2->transform.position().z);
}

TEST_F(GameSelectionTest, TappingTheMarketsBuildingsSelectsTheirZones) {
  LogLines log;
  economy::GeneratorModel* fruit = market().GetGeneratorModel("FRUIT");
  ASSERT_NE(fruit, nullptr);
  // TapOn dereferences the collider, so its absence has to stop the test here.
  ASSERT_TRUE(fruit->gameObject().collider);
  TapOn(fruit->gameObject());
  EXPECT_EQ(log.Count("#Input# Selected FRUIT"), 1);

  ASSERT_NE(market()._parkingVisualModel, nullptr);
  TapOn(market()._parkingVisualModel->LotObject());
  EXPECT_EQ(log.Count("#Input# Selected PARKING"), 1);

  input::SelectSystem* select = input::SelectSystem::Find(platform->scene());
  ASSERT_NE(select, nullptr);
  // The second tap has replaced the shop: one object is selected at a time.
  EXPECT_EQ(select->selectedObject(), &market()._parkingVisualModel->LotObject());
}

TEST_F(GameSelectionTest, TheBackKeySavesEachTimeItIsPressed) {
  root->enabled = false;  // the root saves on the same key; count only the back-key controller
  // The key closes a first-run hint before it reaches the market.
  ui::TutorialController::instance->CloseTutorialFunc();
  LogLines log;
  for (int press = 1; press <= 2; ++press) {
    platform->input().PressKey(engine::Key::Escape);
    platform->Tick(1.0f / 60);
    platform->input().ReleaseKey(engine::Key::Escape);
    platform->Tick(1.0f / 60);
    // The count runs on over both presses, so it has to equal the press number. A second save from
    // one press, or one on the release, would show here.
    EXPECT_EQ(log.Count("SAVE OK"), press);
  }
}

// The interface is hit first: the same tap goes to the UI's pointer module
// and to the gestures, as the window sends it, and only the button reacts.
TEST(SelectSystemTest, ATapOnAButtonOverAShopPressesTheButtonAndSelectsNothing) {
  SelectScene scene;
  const glm::vec2 shopFromBottom(scene.camera->WorldToScreenPoint({0.5f, 0.6f, 0.5f}));
  const auto height = static_cast<float>(scene.camera->pixelHeight());
  // The gestures measure y from the bottom of the screen and the UI from the top. Both points mean
  // the same pixel: at a height of 1000, 300 from the bottom is 700 from the top.
  const glm::vec2 shopFromTop(shopFromBottom.x, height - shopFromBottom.y);
  engine::ui::UiCanvas canvas;
  canvas.SetScreen({static_cast<float>(scene.camera->pixelWidth()), height});
  engine::ui::UiObject& buy = canvas.root().CreateChild("Buy");
  buy.rect.anchorMin = buy.rect.anchorMax = glm::vec2(0.0f);
  // Rects are in canvas units, so the pixel position is divided by the scale. With both anchors at
  // zero it counts from the canvas's corner.
  buy.rect.anchoredPosition = shopFromTop / canvas.scale();
  buy.rect.sizeDelta = {300, 150};
  buy.AddComponent<engine::ui::UiPanel>();
  auto& button = buy.AddComponent<engine::ui::UiButton>();
  canvas.Layout();
  engine::ui::UiEventSystem events(canvas);
  input::FilteredInputModule module(events);
  // This link makes the gestures ask the canvas first; without it the tap would press the button
  // and also select the shop.
  scene.engine.gestures().SetInterfaceHitTest(input::FilteredInputModule::InterfaceHitTest(canvas));

  module.PointerDown(1, shopFromTop, 5.0);
  scene.engine.gestures().FingerDown(1, shopFromBottom, 5.0);
  module.PointerUp(1, shopFromTop, 5.1);
  scene.engine.gestures().FingerUp(1, shopFromBottom, 5.1);
  EXPECT_EQ(button.clicks(), 1);
  EXPECT_EQ(scene.select->selectedObject(), nullptr);
  EXPECT_TRUE(scene.shopsShown.empty());

  // The hit test stays installed, so this also shows that an inactive object no longer blocks the
  // tap.
  buy.SetActive(false);  // the same tap without the button selects the shop
  scene.TapAt({0.5f, 0.6f, 0.5f});
  EXPECT_EQ(scene.select->selectedObject(), &scene.shop->gameObject());
}

}  // namespace
