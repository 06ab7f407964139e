#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RunProcess.h"
#include "WindowedGame.h"

// The VIP car in the real window, with a short delay: it arrives and parks,
// the finger taps it where the summary lists it, the offer opens, the
// scripted video ends, and the car leaves so that the next one comes.
namespace {

using nlohmann::json;
using testing_support::HaveXvfb;

class VipCarWindowTest : public testing_support::WindowedGame {
 protected:
  static constexpr const char* kShort = "--dt 0.05 --vip-delay 2 ";

  // A new player whose tutorial is over: in a real game the first VIP car
  // comes long after the first hints, which would lie over the lot here.
  void FreshDataTutorialDone() { FreshDataFolder(R"({"TutComplete":99})"); }

  // Where the parked VIP car is listed, as "X Y".
  std::string VipTapPoint() {
    FreshDataTutorialDone();
    const json parked = Summary(std::string(kShort) + "--frames 300");
    EXPECT_EQ(parked["vip"]["cars_created"], 1) << parked["vip"].dump();
    EXPECT_EQ(parked["vip"]["status"], 1) << "parked and waiting";
    for (const auto& target : parked["tap_targets"]) {
      if (target["type"] == "VIP") {
        return std::to_string(target["screen"][0].get<int>()) + " " + std::to_string(target["screen"][1].get<int>());
      }
    }
    ADD_FAILURE() << "no VIP car to tap in " << parked["tap_targets"].dump();
    return "0 0";
  }

  // The same start, the car tapped once parked and its video asked for;
  // then 20 s more for it to leave and the next to come.
  json TapAndWatch(const std::string& video) {
    const std::string tap = VipTapPoint();
    FreshDataTutorialDone();
    return Summary(std::string(kShort) + "--frames 800 --video " + video + " --input-script " +
                   Script("15.5 tap " + tap + "\n16.5 tap-ui WatchVipVideoPopup/Watch\n"));
  }
};

TEST_F(VipCarWindowTest, AWatchedVideoPaysTheVipRewardAndTheNextCarComes) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const json played = TapAndWatch("succeed");
  // The watch button was there to press: the tap opened the offer.
  EXPECT_TRUE(played["ui"]["missed_targets"].empty()) << played["ui"]["missed_targets"].dump();
  const json& vip = played["vip"];
  EXPECT_EQ(vip["rewards_paid"], 1) << vip.dump();
  EXPECT_GT(vip["money_paid"].get<double>() + vip["gems_paid"].get<double>(), 0) << vip.dump();
  EXPECT_EQ(vip["cars_left"], 1) << "the car drove away";
  EXPECT_EQ(vip["cars_created"], 2) << "and the next one came";
  EXPECT_GE(played["money"].get<double>(), vip["money_paid"].get<double>());
  EXPECT_EQ(Saved()["money"], played["money"]);
}

TEST_F(VipCarWindowTest, AFailedVideoPaysNothingButTheCarStillLeaves) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const json played = TapAndWatch("fail");
  EXPECT_TRUE(played["ui"]["missed_targets"].empty()) << played["ui"]["missed_targets"].dump();
  const json& vip = played["vip"];
  EXPECT_EQ(vip["rewards_paid"], 0) << vip.dump();
  EXPECT_EQ(vip["cars_left"], 1) << "a failed video does not strand the car";
  EXPECT_EQ(vip["cars_created"], 2);
}

}  // namespace
