/*
 * Sets up a whole small game for a test: a JSON catalogue and a scene file in a temporary folder,
 * and object templates made in code. SetUp only prepares the folder and the default lists, so a
 * test can change zones, shopOrder or the save before it calls Start. Start then writes the
 * assets, creates the engine, registers the templates and loads the scene, in that order. Restart
 * quits first and keeps the folder, so the next session finds the save of the last one. The root
 * and view pointers belong to the running session and are replaced by each Start.
 */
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

#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/TemplateNode.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"

namespace economy_test {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// One catalogue record with every key the loader reads.
inline Json Zone(const std::string& id, double buildCost, const std::string& prefab) {
  // The JSON library turns a list into an object when every entry is a pair that starts with a
  // string, and into an array otherwise; that is why the outer braces make an object and the
  // number lists stay arrays. Lane and Parking start from this record and overwrite what differs,
  // so a key added here reaches them too.
  Json zone = {
      {"_id", id},
      {"_build_cost", buildCost},
      {"_base_cost", 0},
      {"_grow_cost", 0.1},
      {"_grow_production", 0.5},
      {"_start_speed", 2},
      {"_start_sell_price", 2},
      {"_max_level", 50},
      {"_max_queue", 4},
      {"_requirement", "none"},
      {"_id_zone", 0},
      {"_is_shop", true},
      {"_is_checkout", false},
      {"_bonus_level", {1, 10, 25}},
      {"_bonus_type", {"BONUS_PRODUCTION", "BONUS_PRODUCTION", "BONUS_PRODUCTION"}},
      {"_bonus_parameter", {1, 2, 3}},
      {"_bonus_stellar", 100},
      {"_employee_price", {60, 480, 3000, 18000}},
      {"_visual_level", {1}},
      {"_visual_prefab", prefab},
      {"_controller", "GeneratorController"},
      {"_salary_price", {150, 1500}},
      {"_salary_bonus", {0.25, 0.5}},
  };
  return zone;
}

// The number becomes part of the id. The building templates have lane anchors for 1 to 5, so a
// higher number would need a new anchor in RegisterTemplates.
inline Json Lane(int number, double buildCost, const std::string& requirement) {
  Json lane = Zone("CHECKOUT" + std::to_string(number), buildCost, "checkout");
  lane["_requirement"] = requirement;
  lane["_is_shop"] = false;
  lane["_is_checkout"] = true;
  lane["_start_sell_price"] = 6;
  lane["_grow_cost"] = 0.2;
  lane["_max_level"] = 10;
  lane["_max_queue"] = 5;
  // The braces make an array with one entry, not a plain number.
  lane["_bonus_level"] = {1};
  lane["_bonus_type"] = {"BONUS_SPEED"};
  lane["_bonus_parameter"] = {1};
  // Written as Json::array() because empty braces would give null instead of an empty list.
  lane["_employee_price"] = Json::array();
  lane["_salary_price"] = Json::array();
  lane["_salary_bonus"] = Json::array();
  return lane;
}

inline Json Parking() {
  Json lot = Zone("PARKING", 0, "parking");
  // _is_checkout is already false in the base record, so the lot is neither a shop nor a lane.
  lot["_is_shop"] = false;
  lot["_start_speed"] = 4;
  lot["_max_level"] = 3;
  lot["_employee_price"] = {0, 900, 25000};
  lot["_salary_price"] = {250, 3000};
  lot["_salary_bonus"] = {0.15};
  return lot;
}

// Three shops, five lanes (the fifth needs MEAT) and the parking lot.
inline std::vector<Json> DefaultZones() {
  Json bakery = Zone("BAKERY", 1500, "bakery");
  bakery["_requirement"] = "FRUIT";
  Json meat = Zone("MEAT", 12000, "meat");
  meat["_requirement"] = "BAKERY";
  // The order matters: WriteAssets lists the ids in it, and tests pick records by position, so a
  // new zone belongs at the end.
  return {Zone("FRUIT", 5, "fruit"),
          bakery,
          meat,
          Lane(1, 60, "none"),
          Lane(2, 800, "none"),
          Lane(3, 6000, "BAKERY"),
          Lane(4, 250000, "MEAT"),
          Lane(5, 600000, "MEAT"),
          Parking()};
}

inline engine::TemplateNode Node(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
  engine::TemplateNode node;
  node.name = name;
  node.position = position;
  return node;
}

// A game started from a small catalogue written to a temporary assets
// folder, with its templates built in code.
class MarketFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders. Anything left under the same name by an earlier run is removed first.
    folder = fs::temp_directory_path() / ("shopfront_market_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "assets" / "scenes");
    fs::create_directories(folder / "data");
    zones = DefaultZones();
    shopOrder = {"FRUIT", "BAKERY", "MEAT"};
  }
  void TearDown() override {
    // The engine goes before its folder, so whatever it writes while shutting down is deleted with
    // the rest.
    platform.reset();
    fs::remove_all(folder);
  }

  void WriteAssets() {
    Json data = Json::object();
    Json ids = Json::array();
    for (const Json& zone : zones) {
      const std::string id = zone["_id"];
      // Each record is stored under its id, and the same ids go into modelIDList in catalogue
      // order, so the two cannot disagree.
      data[id] = {{"GeneratorModelType", zone}};
      ids.push_back(id);
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the engine reads it.
    std::ofstream(folder / "assets" / "GameData.json") << data.dump(1);
    // shopOrder is written as it is and not derived from zones, so a test that removes a shop from
    // one has to remove it from the other.
    Json scene = {
        {"GamePlaySytem", {{"modelIDList", ids}}},
        {"MarketSystem", {{"_carTemplate", "supermarket/car"}}},
        {"CarVipSystem", {{"_carVipObj", "supermarket/car_vip"}, {"NextSpawnDelay", 120}}},
        {"MarketView",
         {{"_shopNameList", shopOrder},
          {"marketPosition", {{"position", {0, 0, 0}}, {"rotation", {0, 0, 0}}}},
          {"parkingPosition", {{"position", {0, 0, -14}}, {"rotation", {0, 0, 0}}}}}},
    };
    std::ofstream(folder / "assets" / "scenes" / "Game.json") << scene.dump(1);
  }

  void RegisterTemplates(engine::Engine& engine) {
    auto& resources = engine.resources();
    for (const char* prefab : {"fruit", "bakery", "meat"}) {
      // Template numbers start at 1, giving fruit_1 to meat_3, one for each of the three entries
      // in _bonus_level.
      for (int product = 1; product <= 3; ++product) {
        engine::TemplateNode shop = Node(std::string(prefab) + "_" + std::to_string(product));
        shop.props = {{"EmployeesGifted", 1}, {"offetQueuePos", {0, 0, -1}}};
        // Five stands cover the gifted employee and the four that can be bought at the prices in
        // Zone. A longer price list would need more stands here.
        for (int n = 1; n <= 5; ++n) {
          engine::TemplateNode stand = Node("employee_" + std::to_string(n), {n * 2.0f, 0, 1});
          stand.children.push_back(Node("body", {0, 1, 0}));
          shop.children.push_back(stand);
          shop.children.push_back(Node("Customer_" + std::to_string(n), {n * 2.0f, 0, -1}));
        }
        shop.children.push_back(Node("manager_pos", {0, 0, 2}));
        shop.children.push_back(Node("FX_BoosterCashier"));
        resources.RegisterTemplate("supermarket/" + shop.name, shop);
      }
    }
    engine::TemplateNode lane = Node("checkout_1");
    lane.props = {{"offsetQueuePos", {0, 0, 1}}};
    lane.children.push_back(Node("cashier", {1, 0, 0}));
    lane.children.push_back(Node("startQueue", {0, 0, -1}));
    resources.RegisterTemplate("supermarket/checkout_1", lane);
    for (int level = 1; level <= 4; ++level) {
      engine::TemplateNode lot = Node("parking_" + std::to_string(level));
      for (const char* point : {"CarSpawnPoint", "VipPoint"}) lot.children.push_back(Node(point));
      for (const char* path : {"EntryPath", "ExitPath"}) {
        engine::TemplateNode points = Node(path);
        points.children = {Node("0"), Node("1")};
        lot.children.push_back(points);
      }
      resources.RegisterTemplate("supermarket/parking_" + std::to_string(level), lot);
      // Each building is larger: its anchors move with the level.
      engine::TemplateNode building = Node("market_lvl_" + std::to_string(level));
      // Makes positions depend on the building level: at level 2 zone_fruit is at (2, 0, 10) and
      // lane 3 at (9, 0, -10). A test can thus tell from a position which building is in place.
      const float step = static_cast<float>(level);
      building.children.push_back(Node("zone_fruit", {step, 0, 10}));
      building.children.push_back(Node("zone_bakery", {step, 0, 20}));
      building.children.push_back(Node("zone_meat", {step, 0, 30}));
      for (int n = 1; n <= 5; ++n) {
        building.children.push_back(Node("zone_checkout" + std::to_string(n), {n * 3.0f, 0, -5 * step}));
      }
      building.children.push_back(Node("exit", {0, 0, -8}));
      resources.RegisterTemplate("supermarket/market/market_lvl_" + std::to_string(level), building);
    }
    engine::TemplateNode decoration = Node("MarketView");
    decoration.children.push_back(Node("cameraBound1", {-10, 0, -20}));
    decoration.children.push_back(Node("cameraBound2", {10, 0, 40}));
    resources.RegisterTemplate("MarketView", decoration);
  }

  economy::MarketView& Start() {
    WriteAssets();
    // Without this the new engine would be built while the old one still exists, and both would
    // work on the same data folder.
    platform.reset();
    platform = std::make_unique<engine::Engine>(engine::EngineConfig{
        .assetsFolder = (folder / "assets").string(), .dataFolder = (folder / "data").string(), .clock = &clock});
    // Templates are held by the engine's resources, so each new engine needs them again, and
    // before Load, which builds the scene.
    RegisterTemplates(*platform);
    root = &game::GameScene::Load(*platform);
    view = root->marketSystem->View();
    return *view;
  }

  // Ends the session the way quitting does (which saves), then starts again.
  economy::MarketView& Restart() {
    // References and pointers taken before this point are invalid afterwards, because the old
    // engine is destroyed. Use the returned view.
    platform->NotifyQuit();
    return Start();
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) platform->Tick(1.0f / 60.0f);
  }

  fs::path SavePath() const { return folder / "data" / "SaveSave.bytes"; }
  bool SaveExists() const { return fs::exists(SavePath()); }
  std::string SaveText() const {
    // Binary mode turns off newline translation, so the text can be compared byte for byte. If
    // there is no save the result is an empty string.
    std::ifstream in(SavePath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Parsing an empty text throws, so asking for a zone without a save fails the test instead of
  // returning an empty record.
  Json SavedZone(const std::string& zone) const { return Json::parse(SaveText())["zones"][zone]; }
  // Needs the data folder made in SetUp, and has to come before Start to have an effect on that
  // session.
  void WriteSave(const std::string& text) const { std::ofstream(SavePath(), std::ios::binary) << text; }

  fs::path folder;
  std::vector<Json> zones;
  std::vector<std::string> shopOrder;
  // A fixed start time makes saved timestamps exact. The clock is declared before the engine that
  // points to it, and it is kept across Restart.
  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<engine::Engine> platform;
  game::GamePlaySytem* root = nullptr;
  economy::MarketView* view = nullptr;
};

}  // namespace economy_test
