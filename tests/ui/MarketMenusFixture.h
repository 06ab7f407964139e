#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "agents/FixedAssets.h"
#include "agents/ParkingVisualModel.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"
#include "ui/MarketMenu.h"
#include "ui/UISystem.h"

namespace ui_test {

using Json = nlohmann::ordered_json;

// One zone of a save written before the game starts.
struct SavedZone {
  std::string id;
  int level = 1;
  int employeesBought = 0;
  int researchLevel = 0;
};

// The game on the fixed game data of tests/agents/data (retuning the
// shipped balance moves no number here), its save in a temporary folder,
// run at 60 frames a second without a window. Menus open through the UI
// root's entry points, as a tap on a building opens them; buttons are
// tapped through the interface's pointer input at their centre on screen,
// so a button the player could not press takes no tap here either.
class MarketMenusFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  // Long enough for a show or a hide and its frame's transition.
  static constexpr double kSettleSeconds = 0.6;

  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("shopfront_menus_" + std::to_string(::getpid()) + "_" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    platform.reset();
    std::filesystem::remove_all(folder);
  }

  // A market with `money`, the zones given and, unless given, the fruit
  // shop at level 1, the first lane and the lot at level 1.
  void WriteSave(double money, const std::vector<SavedZone>& zones) const {
    Json saved = Json::object();
    auto add = [&saved](const SavedZone& zone) {
      const bool shop = zone.id != "PARKING" && zone.id.rfind("CHECKOUT", 0) != 0;
      Json entry = {{"id", zone.id}, {"level", zone.level}, {"researchLevel", zone.researchLevel}};
      if (shop) {
        entry["productIndex"] = ProductIndexAt(zone.level);
        entry["employeesBought"] = zone.employeesBought;
        entry["employeesGifted"] = 1;
      }
      saved[zone.id] = entry;
    };
    for (const SavedZone& zone : zones) add(zone);
    for (const char* id : {"FRUIT", "PARKING", "CHECKOUT1"}) {
      if (!saved.contains(id)) add(SavedZone{id});
    }
    const Json save = {{"evolution", 0}, {"money", money}, {"gems", 0}, {"zones", saved}};
    std::ofstream(SavePath(), std::ios::binary) << save.dump();
  }

  // The save keeps the product with the level; every shop of the fixed
  // data has its products at the same levels.
  static int ProductIndexAt(int level) {
    int index = 0;
    for (const int from : {1, 10, 25, 50, 100, 150}) index += level >= from ? 1 : 0;
    return index > 0 ? index - 1 : 0;
  }

  // Starts the game (a new one without a save) in `language`; the car
  // timer is stopped so that the lot stays as a test leaves it.
  void Start(const std::string& language = "en") {
    platform.reset();
    engine::EngineConfig config;
    config.assetsFolder = agents_test::FixedAssets::Folder();
    config.dataFolder = folder.string();
    config.clock = &clock;
    config.language = language;
    platform = std::make_unique<engine::Engine>(config);
    root = &game::GameScene::Load(*platform);
    root->marketSystem->IsCarSpawnEnabled = false;
    RunSeconds(1.0);  // the intro: the bottom bar is up
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      platform->Tick(kFrame);
      clock.Advance(kFrame);
    }
  }
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

  ui::UISystem& ui() const { return *ui::UISystem::instance; }
  economy::MarketView& market() const { return *root->marketSystem->View(); }
  economy::GeneratorModel& Shop(const std::string& id) const { return *market().GetGeneratorModel(id); }
  agents::ParkingVisualModel& Lot() const { return *root->marketSystem->agents().Parking(); }

  // Opens the menu as a tap on the building does, and lets its show end.
  void OpenShop(const std::string& id) {
    ui().ShowSellingPointMenu(Shop(id));
    RunSeconds(kSettleSeconds);
  }
  void OpenParking() {
    ui().ShowParkingMenu(Lot());
    RunSeconds(kSettleSeconds);
  }

  static engine::ui::UiObject& Part(const ui::MarketMenu& menu, const std::string& path) {
    engine::ui::UiObject* part = menu.root().Find(path);
    if (!part) throw std::runtime_error("no \"" + path + "\" under " + menu.name());
    return *part;
  }
  static std::string Text(const ui::MarketMenu& menu, const std::string& path) {
    auto* text = Part(menu, path).GetComponent<engine::ui::UiText>();
    return text ? text->text : "<no text at " + path + ">";
  }
  static bool Shown(const ui::MarketMenu& menu, const std::string& path) {
    return Part(menu, path).activeInHierarchy();
  }

  // A finger put down on the object's centre and, for a tap, lifted there
  // a tenth of a second later.
  void Press(const engine::ui::UiObject& target) {
    const glm::vec4 box = target.ScreenBounds();
    _fingerAt = glm::vec2(box.x + box.z * 0.5f, box.y + box.w * 0.5f);
    ui().module().PointerDown(++_finger, _fingerAt, platform->time());
  }
  void Release() { ui().module().PointerUp(_finger, _fingerAt, platform->time()); }
  void Tap(const engine::ui::UiObject& target) {
    Press(target);
    RunSeconds(0.1);
    Release();
    RunFrames(1);
  }

  std::filesystem::path SavePath() const { return folder / "SaveSave.bytes"; }
  Json SavedZoneOf(const std::string& zone) const {
    std::ifstream in(SavePath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str())["zones"][zone];
  }

  std::filesystem::path folder;
  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<engine::Engine> platform;
  game::GamePlaySytem* root = nullptr;

 private:
  long long _finger = 100;
  glm::vec2 _fingerAt{0.0f};
};

}  // namespace ui_test
