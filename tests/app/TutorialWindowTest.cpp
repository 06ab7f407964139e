#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "WindowedGame.h"

// A fresh install in the real window, played with taps where the hints
// point: each hint waits for the player, and a tap on what it points at
// does what it asks.
namespace {

using nlohmann::json;
using testing_support::HaveXvfb;

class TutorialWindowTest : public testing_support::WindowedGame {
 protected:
  // A fresh install run for `seconds` of 0.05 s frames, with the taps of
  // `script`.
  json FreshInstall(double seconds, const std::string& script = {}) {
    FreshDataFolder();
    const std::string frames = std::to_string(static_cast<int>(std::lround(seconds * 20)));
    return Summary("--dt 0.05 --frames " + frames + (script.empty() ? "" : " --input-script " + Script(script)));
  }

  // "X Y" of where the hint's pointer points.
  static std::string Pointed(const json& summary) {
    const json& point = summary["tutorial"]["pointing_screen"];
    if (!point.is_array()) {
      ADD_FAILURE() << "the pointer points at nothing: " << summary["tutorial"].dump();
      return "0 0";
    }
    return std::to_string(point[0].get<int>()) + " " + std::to_string(point[1].get<int>());
  }
  static const json* Object(const json& summary, const std::string& path) {
    for (const auto& object : summary["ui"]["objects"]) {
      if (object["path"] == path) return &object;
    }
    return nullptr;
  }
  static const json* Target(const json& summary, const std::string& zone) {
    for (const auto& target : summary["tap_targets"]) {
      if (target["zone"] == zone) return &target;
    }
    return nullptr;
  }
};

TEST_F(TutorialWindowTest, TheFirstHintsWaitForTheTapsThePointerAsksFor) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  // Left alone, the welcome stays, and the hint due at 2 s waits for it.
  const json idle = FreshInstall(10);
  EXPECT_EQ(idle["tutorial"]["open"], 1) << idle["tutorial"].dump();
  EXPECT_EQ(idle["tutorial"]["stored"], 1);
  EXPECT_EQ(idle["tutorial"]["pointing_at"], "TutorialPanel");
  EXPECT_NE(Object(idle, "Tutorial/HintArea/TutorialPanel/Text"), nullptr) << "the hint is on screen";

  // A tap where the pointer points closes it, and reaches nothing beneath.
  const std::string welcomeTap = "1.0 tap " + Pointed(idle) + "\n";
  const json shop = FreshInstall(4, welcomeTap);
  EXPECT_TRUE(shop["selected"].is_null()) << "the tap on the hint selected " << shop["selected"].dump();
  EXPECT_TRUE(shop["ui"]["menu"].is_null()) << shop["ui"]["menu"].dump();
  ASSERT_EQ(shop["tutorial"]["open"], 2) << shop["tutorial"].dump();
  EXPECT_EQ(shop["tutorial"]["pointing_at"], "FRUIT");
  // The pointer stands at the fruit shop, where a tap selects it.
  const json* fruit = Target(shop, "FRUIT");
  const json* pointer = Object(shop, "Tutorial/TutorialPointer");
  ASSERT_NE(fruit, nullptr) << shop["tap_targets"].dump();
  ASSERT_NE(pointer, nullptr) << "the pointer is on screen";
  const json& point = shop["tutorial"]["pointing_screen"];
  EXPECT_NEAR(point[0].get<double>(), (*fruit)["screen"][0].get<double>(), 40);
  EXPECT_NEAR(point[1].get<double>(), (*fruit)["screen"][1].get<double>(), 40);
  const json& box = (*pointer)["screen"];
  EXPECT_NEAR(box[0].get<double>() + box[2].get<double>() / 2, point[0].get<double>(), 2) << "under it";
  EXPECT_GT(box[1].get<double>(), point[1].get<double>());
  EXPECT_LT(box[1].get<double>(), point[1].get<double>() + 60);

  // Past the old 2 s the hint still waits; the tap it asks for opens the
  // shop's menu and ends it, and nothing of the tutorial lies on the menu.
  const json menu = FreshInstall(8.5, welcomeTap + "7.0 tap " + Pointed(shop) + "\n");
  EXPECT_EQ(menu["selected"]["zone"], "FRUIT") << menu["selected"].dump();
  EXPECT_EQ(menu["ui"]["menu"], "SellingPointMenu");
  EXPECT_EQ(menu["tutorial"]["open"], 0) << menu["tutorial"].dump();
  EXPECT_EQ(menu["tutorial"]["stored"], 2);
  EXPECT_EQ(Object(menu, "Tutorial/HintArea/TutorialPanel"), nullptr);
  EXPECT_EQ(Object(menu, "Tutorial/TutorialPointer"), nullptr);
}

}  // namespace
