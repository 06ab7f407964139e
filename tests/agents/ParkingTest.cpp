/*
 * Loads the shipped parking templates into a bare engine, without a market, and checks their
 * layout and the slot, queue and price rules built on it. ParkingLot makes one lot of a given
 * level with a small hand-written price record. The template tests go through all six levels; the
 * others set slots and places as taken directly, without cars, and compare the lot's answers. Here
 * the shipped assets are used, not the fixed test data, so a changed template is tested as it
 * ships.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "agents/AgentComponents.h"
#include "agents/ParkingLane.h"
#include "agents/ParkingLaneWalkway.h"
#include "agents/ParkingQueueSlot.h"
#include "agents/ParkingSlot.h"
#include "agents/ParkingVisualModel.h"
#include "core/GeneratorStaticModel.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

// A parking lot made from the shipped template of one level.
class ParkingLot {
 public:
  explicit ParkingLot(int level) {
    // The component types must be known to the engine before the template is instantiated, or the
    // model could not be fetched from it below.
    agents::AgentComponents::Register(engine.components());
    record.id = "PARKING";
    record.start_speed = 4;
    // The upgrade price is looked up by level and the research price by research level: a level 1
    // lot pays 900 for the next level, and its first research costs 250.
    record.employeePrice = {0, 900, 25000};
    record.salaryPrice = {250, 3000};
    record.salaryBonus = {0.15f};
    object = engine.scene().Instantiate("supermarket/parking_" + std::to_string(level));
    // A template that is not found leaves the model null, which the level test reports by its own
    // check.
    if (object) model = object->GetComponent<agents::ParkingVisualModel>();
    if (model) model->Init(level, 0, record);
  }

  // Declared before the engine, which keeps its address: members are built in this order and
  // destroyed in reverse, so the clock outlives the engine.
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .clock = &clock}};
  core::GeneratorStaticModel record;
  engine::SceneObject* object = nullptr;
  agents::ParkingVisualModel* model = nullptr;
};

class ParkingLevelTest : public ::testing::TestWithParam<int> {};

TEST_P(ParkingLevelTest, FindsEveryPartOfItsTemplate) {
  ParkingLot lot(GetParam());
  ASSERT_NE(lot.model, nullptr);
  const agents::ParkingVisualModel& parking = *lot.model;
  ASSERT_FALSE(parking.Lanes.empty());
  // A template without a capacity gives -1, which no slot count equals, so the check fails instead
  // of passing by chance.
  EXPECT_EQ(parking.GetTotalParkingSlots(), lot.object->props.value("capacity", -1));
  EXPECT_EQ(parking.UsageDisplayText(), std::to_string(parking.GetTotalParkingSlots()));
  ASSERT_EQ(parking.EntryPath.size(), 2u);
  ASSERT_EQ(parking.ExitPath.size(), 2u);
  // A point equal to the object's own transform means that the template has no such point of its
  // own.
  EXPECT_NE(parking.CarSpawnPoint, &lot.object->transform);
  EXPECT_NE(parking.VipPoint, &lot.object->transform);

  // Runs on across the lanes without starting again, so a slot's global index is unique in the
  // lot.
  int expectedGlobalIndex = 0;
  for (const agents::ParkingLane* lane : parking.Lanes) {
    ASSERT_NE(lane->Walkway(), nullptr);
    EXPECT_GE(lane->Walkway()->GetWalkway().size(), 3u) << "customers walk over points 0, 1 and 2";
    EXPECT_NE(lane->InPoint, &lane->transform());
    EXPECT_NE(lane->OutPoint, &lane->transform());
    for (const agents::ParkingSlot* slot : lane->Slots()) {
      // A set drops repeats, so four entries mean that no two of the points are the same
      // transform.
      const std::set<const engine::Transform*> points{slot->InPoint, slot->ParkedPoint, slot->OutPoint,
                                                      slot->WalkPoint};
      EXPECT_EQ(points.size(), 4u) << slot->ToString();
      EXPECT_FALSE(points.count(&slot->transform())) << slot->ToString() << " lacks a point";
      EXPECT_EQ(slot->Lane, lane);
      EXPECT_EQ(slot->GlobalIndex, expectedGlobalIndex++);
    }
  }
  ASSERT_FALSE(parking.QueueSlots.empty());
  for (size_t i = 0; i < parking.QueueSlots.size(); ++i) EXPECT_EQ(parking.QueueSlots[i]->Index, static_cast<int>(i));
}

// The range leaves out its end: levels 1 to 6.
INSTANTIATE_TEST_SUITE_P(EveryLevel, ParkingLevelTest, ::testing::Range(1, 7));

TEST(ParkingTemplatesTest, CapacityGrowsAndEarlierSlotsKeepTheirPlace) {
  // Held by pointer, since each lot's engine keeps the address of the clock beside it and a lot
  // must not move when the vector grows.
  std::vector<std::unique_ptr<ParkingLot>> lots;
  for (int level = 1; level <= 6; ++level) lots.push_back(std::make_unique<ParkingLot>(level));
  for (size_t k = 1; k < lots.size(); ++k) {
    const agents::ParkingVisualModel& before = *lots[k - 1]->model;
    const agents::ParkingVisualModel& after = *lots[k]->model;
    EXPECT_GT(after.GetTotalParkingSlots(), before.GetTotalParkingSlots()) << "level " << k + 1;
    // A rebuild moves parked cars to the same lane and slot of the new lot.
    for (size_t l = 0; l < before.Lanes.size(); ++l) {
      for (int s = 0; s < before.Lanes[l]->SlotsCount(); ++s) {
        const agents::ParkingSlot* old = before.GetSlot(static_cast<int>(l), s);
        const agents::ParkingSlot* now = after.GetSlot(static_cast<int>(l), s);
        // Stops here when the slot is missing, as its points are read next.
        ASSERT_NE(now, nullptr) << "level " << k + 1 << " lane " << l << " slot " << s;
        EXPECT_EQ(now->ParkedPoint->position(), old->ParkedPoint->position());
        EXPECT_EQ(now->WalkPoint->position(), old->WalkPoint->position());
      }
    }
  }
}

// Which places are taken at the start, from the first to the last, and the answers expected;
// firstFree is -1 when no place is left.
struct QueueCase {
  std::vector<bool> used;
  bool full;
  int firstFree;
};

class ParkingQueueTest : public ::testing::TestWithParam<QueueCase> {};

TEST_P(ParkingQueueTest, IsFullWhenTheLastPlaceOrEveryPlaceIsTaken) {
  ParkingLot lot(1);
  auto& places = lot.model->QueueSlots;
  // A template with another number of places would make the index below run past the end of the
  // case.
  ASSERT_EQ(places.size(), GetParam().used.size());
  for (size_t i = 0; i < places.size(); ++i) {
    // Takes the place with no car in it; only the taken state counts for the two answers.
    if (GetParam().used[i]) places[i]->Use(nullptr);
  }
  EXPECT_EQ(lot.model->QueueFull(), GetParam().full);
  // The two answers are independent: with only the last place taken the queue is full, yet index 0
  // is still free. A caller must ask QueueFull and not rely on -1.
  EXPECT_EQ(lot.model->FindQueueSlotIndex(), GetParam().firstFree);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParkingQueueTest,
                         ::testing::Values(QueueCase{{false, false, false}, false, 0},
                                           QueueCase{{true, false, false}, false, 1},
                                           QueueCase{{true, true, false}, false, 2},
                                           // Only the last place in use: full all the same.
                                           QueueCase{{false, false, true}, true, 0},
                                           QueueCase{{true, true, true}, true, -1}));

TEST(ParkingSlotsTest, TheDisplayCountsSlotsWithoutACarAndABackingOutCarAsGone) {
  ParkingLot lot(2);
  agents::ParkingVisualModel& parking = *lot.model;
  const int total = parking.GetTotalParkingSlots();
  agents::ParkingSlot* parked = parking.GetSlot(0, 0);
  agents::ParkingSlot* backingOut = parking.GetSlot(0, 1);
  // The two flags together mean a car standing in its slot.
  parked->IsCarParked = parked->_associateWithCar = true;
  // Backing out: the car is no longer associated, the slot still taken.
  backingOut->IsCarParked = true;
  // Two slots are taken but one car is associated: the display shows total - 1, while only total -
  // 2 slots can be given out and the occupancy counts both.
  parking.UsageDisplayRefresh();
  EXPECT_EQ(parking.UsageDisplayText(), std::to_string(total - 1));
  EXPECT_EQ(parking.GetAvailableSlots(), total - 2);
  EXPECT_FLOAT_EQ(parking.OccupancyRate(), 2.0f / static_cast<float>(total));
}

TEST(ParkingSlotsTest, AFullLaneHasNoSlotToOffer) {
  ParkingLot lot(1);
  agents::ParkingLane& lane = *lot.model->Lanes[0];
  lane.UseSlotByIndex(0);
  EXPECT_EQ(lane.GetSlotAvailableIndex(), 1);
  // Slot 0 is already taken and is used a second time, which changes nothing in the results.
  for (int i = 0; i < lane.SlotsCount(); ++i) lane.UseSlot(lane.GetSlot(i));
  EXPECT_EQ(lane.GetSlotAvailableIndex(), -1);
  EXPECT_FALSE(lane.HasSlotAvailable());
  EXPECT_FALSE(lot.model->HasAvailableSlot());
  // Refills the picker while no slot is free, so it has nothing to give and returns null.
  lane.ResetRandomGenerator();
  EXPECT_EQ(lane.GetRandomAvailableSlot(lot.engine.random()), nullptr);
  // An index on either side of the range gives null, so callers can probe without checking the
  // count first.
  EXPECT_EQ(lane.GetSlot(-1), nullptr);
  EXPECT_EQ(lane.GetSlot(lane.SlotsCount()), nullptr);

  lane.FreeSlot(lane.GetSlot(2));
  EXPECT_EQ(lane.GetSlotAvailableIndex(), 2);
  // The picker was left empty and is not reset here: it finds the freed slot by refilling itself.
  EXPECT_EQ(lane.GetRandomAvailableSlot(lot.engine.random()), lane.GetSlot(2));
}

TEST(ParkingSlotsTest, TheRandomPickerHandsOutEveryFreeSlotOnceBeforeRepeating) {
  ParkingLot lot(1);
  agents::ParkingLane& lane = *lot.model->Lanes[0];
  lane.UseSlotByIndex(1);
  // The reset comes after slot 1 is taken, so the picker is filled without it.
  lane.ResetRandomGenerator();
  std::set<agents::ParkingSlot*> handedOut;
  // Handing out a slot does not mark it as taken. All of them stay free, and a set of full size
  // shows that none came twice.
  for (int i = 0; i < lane.SlotsCount() - 1; ++i) handedOut.insert(lane.GetRandomAvailableSlot(lot.engine.random()));
  EXPECT_EQ(handedOut.size(), static_cast<size_t>(lane.SlotsCount() - 1));
  EXPECT_FALSE(handedOut.count(lane.GetSlot(1)));
  // Exhausted: it refills from the slots still free.
  EXPECT_NE(lane.GetRandomAvailableSlot(lot.engine.random()), nullptr);
}

TEST(ParkingSlotsTest, WalkwayRoutesRunBetweenTheSlotAndTheMarketEnd) {
  ParkingLot lot(3);
  const agents::ParkingLane& lane = *lot.model->Lanes[0];
  const auto& walkway = lane.Walkway()->GetWalkway();
  const int slot = 2;
  const auto out = lane.CreatePathFromSlotToMarket(slot);
  const auto in = lane.CreatePathFromMarketToSlot(slot);
  // The route has the whole walkway and slot + 1 further points: for slot 2 and a walkway of 3
  // points that is 6.
  ASSERT_EQ(out.size(), walkway.size() + slot + 1);
  EXPECT_EQ(out.front(), lane.GetSlot(slot)->WalkPoint->position());
  EXPECT_EQ(out.back(), walkway.front()->position());
  // The way in is the way out reversed. Given both ends, equal also compares the lengths, so an
  // extra point fails too.
  EXPECT_TRUE(std::equal(out.rbegin(), out.rend(), in.begin(), in.end()));
}

TEST(ParkingEconomyTest, ResearchShortensTheCarIntervalAndLevelsPriceTheUpgrade) {
  ParkingLot lot(1);
  agents::ParkingVisualModel& parking = *lot.model;
  // No research yet, so the interval is the plain start speed: 4 / (1 + 0) = 4 seconds.
  EXPECT_FLOAT_EQ(parking._timeToProduce(), 4.0f);
  EXPECT_DOUBLE_EQ(parking.GetCostForUpgrade(), 900);
  EXPECT_DOUBLE_EQ(parking.NextLevelResearchCost(), 250);
  parking.researchLevel = 2;
  // Each research level adds 0.15 to the divisor: two give 4 / 1.3, about 3.08 seconds between
  // cars.
  EXPECT_FLOAT_EQ(parking._timeToProduce(), static_cast<float>(4.0 / (1.0 + 2 * 0.15f)));
  // The record has two research prices, so level 2 is the last one and the progress is full.
  EXPECT_FALSE(parking.CanLevelUpResearch());
  EXPECT_FLOAT_EQ(parking.ResearchLevelsProgress(), 1.0f);
  EXPECT_EQ(parking.ResearchNameKey(), "PARKING_RESEARCH");
  EXPECT_EQ(parking.ResearchBonusIconName(), "parking_research_bonus");
  EXPECT_EQ(parking.ResearchMissingBuildingKey(), "PARKING_RESEARCH_MISSING_BUILDING");
  EXPECT_EQ(parking.IconName(), "icon_parking");
}

}  // namespace
