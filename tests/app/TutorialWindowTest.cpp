#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "WindowedGame.h"

// A fresh install in the real window: the first hints come in their order
// as the first customers go, and the pointer stands under what to tap.
namespace {

using nlohmann::json;
using testing_support::HaveXvfb;

class TutorialWindowTest : public testing_support::WindowedGame {
 protected:
  // A fresh install run for `frames` frames of 0.05 s.
  json FreshInstall(int frames) {
    FreshDataFolder();
    return Summary("--dt 0.05 --frames " + std::to_string(frames));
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

TEST_F(TutorialWindowTest, TheFirstHintsComeInOrderWithThePointerUnderTheCheckout) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const json welcome = FreshInstall(20);
  EXPECT_EQ(welcome["tutorial"]["open"], 1) << welcome["tutorial"].dump();
  EXPECT_NE(Object(welcome, "Tutorial/TutorialPanel/Text"), nullptr) << "the hint is on screen";

  // The first customer reaches a checkout queue about 16 s in; the next
  // hint follows about 2 s later.
  const json paying = FreshInstall(340);
  EXPECT_EQ(paying["tutorial"]["open"], 4) << paying["tutorial"].dump();
  EXPECT_EQ(paying["tutorial"]["stored"], 4);
  EXPECT_TRUE(paying["tutorial"]["pointing_at"].is_null()) << "step 4 shows without a pointer";

  const json lanes = FreshInstall(830);
  EXPECT_EQ(lanes["tutorial"]["open"], 7) << lanes["tutorial"].dump();
  EXPECT_EQ(lanes["tutorial"]["pointing_at"], "CHECKOUT1");
  const json* pointer = Object(lanes, "Tutorial/TutorialPointer");
  const json* checkout = Target(lanes, "CHECKOUT1");
  ASSERT_NE(pointer, nullptr) << "the pointer is on screen";
  ASSERT_NE(checkout, nullptr) << lanes["tap_targets"].dump();
  const auto& box = (*pointer)["screen"];
  const double middle = box[0].get<double>() + box[2].get<double>() / 2;
  EXPECT_NEAR(middle, (*checkout)["screen"][0].get<double>(), 40) << "under the checkout";
  EXPECT_GT(box[1].get<double>(), (*checkout)["screen"][1].get<double>());
  EXPECT_LT(box[1].get<double>(), (*checkout)["screen"][1].get<double>() + 150);
}

}  // namespace
