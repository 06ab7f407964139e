/*
 * Follows a visiting VIP car from the draw of its reward to its departure. The reward tests call
 * the static draw and payout functions alone. The others run a whole game world in simulated time,
 * where a car comes, parks, is tapped and opens an offer that ends with a video or a press on
 * close. The fixture's helpers carry a test along that path, after which it compares the car's
 * status, the statistics and the balance. Tests that press the watch button install a scripted
 * video provider first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameWorld.h"
#include "agents/CarVipAnimator.h"
#include "agents/CarVipController.h"
#include "agents/CarVipMovement.h"
#include "agents/CarVipSystem.h"
#include "engine/Camera.h"
#include "engine/Gesture.h"
#include "engine/ParticleEffect.h"
#include "engine/PathFollower.h"
#include "engine/Random.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "input/SelectSystem.h"
#include "services/AdsControl.h"
#include "services/ScriptedVideoProvider.h"
#include "ui/PopUpSystem.h"
#include "ui/UISystem.h"
#include "ui/WatchVipVideoPopup.h"

namespace {

using agents::CarVipController;
using agents::CarVipMovement;
using agents_test::GameWorld;
using Status = agents::CarVipController::eStatus;
using Mode = services::ScriptedVideoProvider::Mode;

// --- The reward on fixed draws ----------------------------------------------------

TEST(VipRewardTest, MoneyUsuallyGemsWhenTheLastDrawIsFive) {
  // Draws are listed as r1, r2, k and d. Money is profits * (1 + r1) * (1 + bonus), so 1000 with
  // r1 0.5 and bonus 0.5 gives 1000 * 1.5 * 1.5 = 2250. Gems are evolution * k * (1 + r2) cut to a
  // whole number, so 3 * 13 * 0.75 = 29.25 gives 29. The bonus leaves gems alone: 3 * 12 stays 36
  // with a bonus of 0.5.
  struct Case {
    const char* what;
    CarVipController::Draws draws;
    double profits;
    int evolution;
    float bonus;
    bool gems;
    double money;
    int gemCount;
  };
  // A d of 5 picks gems from evolution 1 up. At evolution 0 the same draw falls back to money,
  // 1000 * 1.25 = 1250, and r2 and k have no effect. Whichever of money and gemCount is not paid
  // has to be 0.
  const Case cases[] = {
      {"the profits as they are", {0.0f, 0.0f, 10, 0}, 1000, 3, 0.0f, false, 1000, 0},
      {"half, at the lowest draw", {-0.5f, 0.0f, 10, 9}, 1000, 3, 0.0f, false, 500, 0},
      {"the research adds half", {0.5f, 0.0f, 10, 4}, 1000, 3, 0.5f, false, 2250, 0},
      {"gems: evolution times k", {0.0f, 0.0f, 12, 5}, 1000, 3, 0.5f, true, 0, 36},
      {"gems rounded down", {0.0f, -0.25f, 13, 5}, 1000, 3, 0.0f, true, 0, 29},
      {"gems at the highest draws", {0.0f, 0.5f, 19, 5}, 1000, 1, 0.0f, true, 0, 28},
      {"before the second shop a gem draw pays money", {0.25f, 0.5f, 19, 5}, 1000, 0, 0.0f, false, 1250, 0},
      {"no profits, no money", {0.3f, 0.0f, 10, 0}, 0, 3, 0.5f, false, 0, 0},
  };
  for (const Case& c : cases) {
    const agents::VipReward reward = CarVipController::RewardFor(c.draws, c.profits, c.evolution, c.bonus);
    EXPECT_EQ(reward.gems, c.gems) << c.what;
    // The expected amounts rest on factors such as 0.5 and 1.25, which a float holds exactly. A
    // new case with 0.3f and profits above zero could miss its decimal result by more than this
    // comparison allows.
    EXPECT_DOUBLE_EQ(reward.money, c.money) << c.what;
    EXPECT_EQ(reward.gemCount, c.gemCount) << c.what;
  }
}

TEST(VipRewardTest, DrawsStayInTheirRanges) {
  engine::Random random(7);
  // Range checks alone would pass if d were stuck at one value, so the flags also demand one gem
  // draw and one other draw.
  bool sawGemDraw = false, sawOtherDraw = false;
  for (int i = 0; i < 2000; ++i) {
    const CarVipController::Draws d = CarVipController::Draw(random);
    ASSERT_GE(d.r1, -0.5f);
    ASSERT_LE(d.r1, 0.5f);
    ASSERT_GE(d.r2, -0.5f);
    ASSERT_LE(d.r2, 0.5f);
    ASSERT_GE(d.k, 10);
    ASSERT_LE(d.k, 19);
    ASSERT_GE(d.d, 0);
    ASSERT_LE(d.d, 9);
    (d.d == 5 ? sawGemDraw : sawOtherDraw) = true;
  }
  EXPECT_TRUE(sawGemDraw);
  EXPECT_TRUE(sawOtherDraw);
}

// --- The car in the game -----------------------------------------------------------

class CarVipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load();
    world.StopCarTimer();
    // The time limits below are built on this fixed delay: kDelay + 1 leaves a second of slack for
    // a car to come.
    vip().NextSpawnDelay = kDelay;
  }

  static constexpr float kDelay = 5.0f;

  agents::CarVipSystem& vip() { return *game::GamePlaySytem::instance->carVipSystem; }
  // Asks the system anew on each call and is null between two cars. Waits therefore go through
  // car(), while a kept reference stays tied to one car.
  CarVipController* car() { return vip().currentVipCar(); }
  ui::WatchVipVideoPopup& popup() { return *ui::UISystem::instance->watchVipVideoPopup(); }
  bool PopupOpen() { return popup().root().activeSelf(); }
  // The provider reads the world's own clock, so a video's delays pass with RunSeconds and not
  // with real time. The lambda holds this, so it must not be called once the fixture is gone.
  void UseVideos(Mode mode) {
    services::AdsControl::Instance()->SetProvider(std::make_unique<services::ScriptedVideoProvider>(
        mode, [this] { return world.engine().clock().NowUtcSeconds(); }));
    world.RunSeconds(1);  // the first video loads
  }

  // Also works when a car is already on its way, since the first wait is then met at once. The
  // ASSERT macros need a function returning void, so a missed wait is reported with EXPECT here.
  CarVipController& ParkedCar() {
    EXPECT_TRUE(world.RunUntil([&] { return car() != nullptr; }, kDelay + 1));
    EXPECT_TRUE(world.RunUntil([&] { return car() && car()->Status() == Status::PARKING; }, 30));
    return *car();
  }
  // Taps the car where it shows on screen, as a finger would.
  void TapOnScreen(const CarVipController& target) {
    const engine::Camera* camera = engine::Camera::Main(world.engine().scene());
    ASSERT_NE(camera, nullptr);
    engine::Gesture tap;
    // Projecting a point on the car sends the tap through the world selection, which a direct call
    // of the animator's Tap would bypass.
    tap.position = glm::vec2(camera->WorldToScreenPoint(target.transform().position() + glm::vec3(0, 0.6f, 0)));
    input::SelectSystem::Find(world.engine().scene())->HandleOn_SimpleTap(tap);
  }
  void Click(engine::ui::UiButton& button) { button.onClick.Emit(); }
  // Reads the save back instead of the live view, so a match shows that the amount was really
  // written.
  core::SaveModel Saved() {
    auto& root = *game::GamePlaySytem::instance;
    return root.saveSystem().LoadMarketView(root.catalogue());
  }
  // Runs until the car present has gone and the next one has come.
  bool NextCarComes() {
    // The gap has to be seen first: a wait for a non-null car alone would be met at once by the
    // one still leaving.
    if (!world.RunUntil([&] { return car() == nullptr; }, 60)) return false;
    return world.RunUntil([&] { return car() != nullptr; }, kDelay + 1);
  }

  GameWorld world{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(CarVipTest, TheTimerRunsOnlyWhileNoVipCarIsThere) {
  // Stops 0.1 s short of the 5 s delay and then allows 0.2 s, so a car that comes early or late
  // fails.
  world.RunSeconds(kDelay - 0.1);
  EXPECT_EQ(car(), nullptr);
  ASSERT_TRUE(world.RunUntil([&] { return car() != nullptr; }, 0.2));
  EXPECT_EQ(vip().statistics.carsCreated, 1);
  EXPECT_FALSE(vip().isVipCarLeft());
  EXPECT_EQ(car()->transform().position(), world.parking().CarSpawnPoint->position());
  // Stopped while the car is there: a parked car left alone keeps its place
  // and no second car comes.
  world.RunSeconds(3 * kDelay);
  // Three delays have passed, so a timer that kept counting would show here or in a second car.
  EXPECT_EQ(vip().ElapsedTimeSinceLastSpawn, 0.0f);
  EXPECT_EQ(vip().statistics.carsCreated, 1);
}

TEST_F(CarVipTest, TheRoutesRunOverTheLotsOwnAnchors) {
  const agents::ParkingVisualModel& lot = world.parking();
  const glm::vec3 spawn = lot.CarSpawnPoint->position(), vipPoint = lot.VipPoint->position();
  const glm::vec3 entry0 = lot.EntryPath[0]->position(), entry1 = lot.EntryPath[1]->position();
  const glm::vec3 exit0 = lot.ExitPath[0]->position(), exit1 = lot.ExitPath[1]->position();
  // An arbitrary start. It fills only the first point of each route, so the end of this arrival
  // can be compared below with where the real car stops.
  const glm::vec3 car(1, 0, 2);
  const std::vector<glm::vec3> arrival = CarVipMovement::ArrivalRoute(car, lot);
  const std::vector<glm::vec3> expectedArrival = {
      car,    spawn + glm::vec3(0, 0, 2.5f),       entry0 + glm::vec3(0, 0, 2.5f),
      entry1, vipPoint - glm::vec3(3.8f, 0, 2.2f), vipPoint - glm::vec3(3.6f, 0, 2.2f)};
  EXPECT_EQ(arrival, expectedArrival);
  const std::vector<glm::vec3> leaving = CarVipMovement::LeavingRoute(car, lot);
  // The way out turns squarely: 2 along x from vipPoint, then along z alone until level with
  // exit0. The last point lies 100 past exit1.
  const std::vector<glm::vec3> expectedLeaving = {
      car,   vipPoint, vipPoint + glm::vec3(2, 0, 0), glm::vec3(vipPoint.x + 2, vipPoint.y, exit0.z),
      exit0, exit1,    exit1 + glm::vec3(100, 0, 0)};
  EXPECT_EQ(leaving, expectedLeaving);

  // The car ends where the arrival ends, on its own spot by the north
  // aisle, a little north of it so that the first row's roofs leave it
  // clear (the templates test holds every slot to that).
  CarVipController& parked = ParkedCar();
  EXPECT_EQ(parked.transform().position(), arrival.back());
  EXPECT_GE(parked.transform().position().z, entry1.z);
  EXPECT_LT(parked.transform().position().z, entry1.z + 1.0f);
}

TEST_F(CarVipTest, ItGlowsOnlyWhileParkedAndWaiting) {
  ASSERT_TRUE(world.RunUntil([&] { return car() != nullptr; }, kDelay + 1));
  world.Frame();
  auto* glow = car()->transform().Find("FX_Glow")->gameObject().GetComponent<engine::ParticleEffect>();
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->playing) << "no glow on the way in";
  ParkedCar();
  EXPECT_TRUE(glow->playing);
  TapOnScreen(*car());
  // No frame runs between the tap and this check, so the tap itself has to stop the effect.
  EXPECT_FALSE(glow->playing) << "the glow stops at the tap";
}

TEST_F(CarVipTest, ATapOnTheWayInDoesNothingAndTheCarIsTappableOnceParked) {
  ASSERT_TRUE(world.RunUntil([&] { return car() != nullptr; }, kDelay + 1));
  world.RunSeconds(0.5);
  ASSERT_EQ(car()->Status(), Status::GOING_TO_PARKING);
  agents::CarVipAnimator* animator = car()->gameObject().GetComponent<agents::CarVipAnimator>();
  // Called directly, so the refusal must come from the car's own state and not from a screen tap
  // that missed a moving car.
  animator->Tap();
  EXPECT_FALSE(car()->HasBeenClicked());
  EXPECT_FALSE(PopupOpen());

  CarVipController& parked = ParkedCar();
  TapOnScreen(parked);
  EXPECT_TRUE(parked.HasBeenClicked()) << "the world selection hands the tap to the car";
  EXPECT_TRUE(PopupOpen());
  EXPECT_TRUE(input::SelectSystem::Find(world.engine().scene())->selectedZoneId().empty())
      << "the car is no building: nothing is selected";
}

TEST_F(CarVipTest, ASecondTapOnTheSameCarMakesNoSecondOffer) {
  CarVipController& parked = ParkedCar();
  TapOnScreen(parked);
  ASSERT_TRUE(PopupOpen());
  const double offered = popup().moneyTotal;
  const int gemsOffered = popup().gemsTotal;
  Click(popup().closeButton());
  ASSERT_FALSE(PopupOpen());
  // Still standing there for a moment as it starts to leave.
  parked.gameObject().GetComponent<agents::CarVipAnimator>()->Tap();
  // Both ways in are tried, the animator's tap and the controller's handler. The totals are
  // compared as well, because a fresh draw could change them without the pop-up opening.
  parked.OnClicked();
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(popup().moneyTotal, offered);
  EXPECT_EQ(popup().gemsTotal, gemsOffered);
}

TEST_F(CarVipTest, ClosingTheOfferSendsTheCarAwayUnpaidAndTheNextOneComes) {
  const double money = world.view().money;
  TapOnScreen(ParkedCar());
  Click(popup().closeButton());
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(car()->Status(), Status::LEAVE_TO_PARKING);
  ASSERT_TRUE(NextCarComes());
  EXPECT_EQ(vip().statistics.rewardsPaid, 0);
  EXPECT_EQ(world.view().money, money);
}

TEST_F(CarVipTest, AWatchedVideoPaysTheMoneyAtTheCarSavesItAndTheCarLeaves) {
  UseVideos(Mode::Succeed);
  const double money = world.view().money;
  CarVipController& parked = ParkedCar();
  TapOnScreen(parked);
  ASSERT_TRUE(PopupOpen());
  ASSERT_FALSE(popup().hasGems()) << "seed 1 draws money first";
  // Read from the open offer, so the expected balance follows the draw and only the kind of reward
  // hangs on the seed.
  const double offered = popup().moneyTotal;
  EXPECT_GT(offered, 0);
  Click(popup().watchVideoButton());
  Click(popup().watchVideoButton());  // a second press asks for no second video
  ASSERT_TRUE(world.RunUntil([&] { return !PopupOpen(); }, 5));
  EXPECT_DOUBLE_EQ(world.view().money, money + offered);
  EXPECT_DOUBLE_EQ(Saved().money, money + offered) << "saved at once";
  EXPECT_EQ(vip().statistics.rewardsPaid, 1);
  ASSERT_NE(car(), nullptr);
  EXPECT_EQ(car()->Status(), Status::LEAVE_TO_PARKING);
  ASSERT_TRUE(NextCarComes());
  // By now the first car has gone and the second has come, hence one left and two created.
  EXPECT_EQ(vip().statistics.carsLeft, 1);
  EXPECT_EQ(vip().statistics.carsCreated, 2);
}

TEST_F(CarVipTest, AFailedVideoPaysNothingButTheCarStillLeavesAndTheNextComes) {
  UseVideos(Mode::FailAtOnce);
  const double money = world.view().money;
  TapOnScreen(ParkedCar());
  Click(popup().watchVideoButton());
  // The pop-up has to close on failure too. A car left parked would hold the spawn timer, and no
  // other car would come.
  ASSERT_TRUE(world.RunUntil([&] { return !PopupOpen(); }, 5));
  EXPECT_EQ(world.view().money, money);
  EXPECT_EQ(vip().statistics.rewardsPaid, 0);
  ASSERT_NE(car(), nullptr);
  EXPECT_EQ(car()->Status(), Status::LEAVE_TO_PARKING);
  ASSERT_TRUE(NextCarComes());
}

TEST_F(CarVipTest, WithNoVideoLoadedTheOfferStaysAndTheCarWaits) {
  UseVideos(Mode::NeverLoad);
  CarVipController& parked = ParkedCar();
  TapOnScreen(parked);
  Click(popup().watchVideoButton());
  // Gives the press time to take effect, since an open pop-up right after the click would prove
  // little.
  world.RunSeconds(1);
  EXPECT_TRUE(PopupOpen()) << "the player may still close it";
  EXPECT_EQ(car(), &parked);
  EXPECT_EQ(parked.Status(), Status::PARKING);
  Click(popup().closeButton());
  EXPECT_EQ(parked.Status(), Status::LEAVE_TO_PARKING);
}

TEST_F(CarVipTest, AGemRewardIsPaidAsGemsAndSaved) {
  const int gems = world.view().gems;
  agents::VipReward reward;
  reward.gems = true;
  reward.gemCount = 27;
  reward.money = 999;  // not paid: the reward is gems
  // Claimed without a car or an offer, so the kind of reward depends on the flag alone and not on
  // a draw.
  vip().ClaimReward(reward);
  EXPECT_EQ(world.view().gems, gems + 27);
  EXPECT_EQ(Saved().gems, gems + 27);
}

}  // namespace
