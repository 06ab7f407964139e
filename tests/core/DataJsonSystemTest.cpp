/*
 * Checks that DataJsonSystem turns catalogue JSON into records keyed by id, and that bad content
 * ends the load with a ContentError a content editor can act on. Most tests read
 * catalogue_small.json as text and pass it to LoadFromText with the list of zones to load. Most
 * failing cases swap one fragment of that text through SmallWith, so they differ from a good
 * catalogue in one place. The last two tests call LoadData on a Resources folder instead, first
 * where GameData.json is absent, then on the shipped assets with the zone list taken from the
 * scene.
 */
#include "core/DataJsonSystem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/ContentError.h"
#include "engine/DurableFile.h"
#include "engine/Resources.h"

namespace {

using core::DataJsonSystem;

std::string ReadFixture(const std::string& name) {
  // The file comes back as one string because LoadFromText takes text and SmallWith edits it by
  // searching for a fragment.
  return *engine::DurableFile::Read(std::string(SHOPFRONT_TEST_DATA_DIR) + "/" + name);
}

// The ids are member names in the JSON root, and their order sets the order of the records. A
// ContentError is not caught here, so it fails the test that called this.
DataJsonSystem::Catalogue LoadSmall(const std::vector<std::string>& ids = {"FRUIT", "LANE"}) {
  DataJsonSystem loader;
  DataJsonSystem::Catalogue catalogue;
  loader.LoadFromText(ReadFixture("catalogue_small.json"), "catalogue_small.json", ids, catalogue);
  return catalogue;
}

TEST(DataJsonSystemTest, ReadsEveryFieldOfAZone) {
  const auto catalogue = LoadSmall();
  const core::GeneratorStaticModel& fruit = catalogue.At("FRUIT");
  EXPECT_EQ(fruit.id, "FRUIT");
  EXPECT_DOUBLE_EQ(fruit.build_cost, 5.5);
  EXPECT_DOUBLE_EQ(fruit.base_cost, 3);
  EXPECT_DOUBLE_EQ(fruit.grow_cost, 0.07);
  EXPECT_DOUBLE_EQ(fruit.grow_production, 0.5);
  EXPECT_DOUBLE_EQ(fruit.start_speed, 2);
  EXPECT_DOUBLE_EQ(fruit.start_sell_price, 2.25);
  EXPECT_EQ(fruit.max_level, 200);
  EXPECT_EQ(fruit.max_queue, 4);
  EXPECT_EQ(fruit.requirement, "none");
  EXPECT_EQ(fruit.id_zone, 7);
  EXPECT_TRUE(fruit.is_shop);
  EXPECT_FALSE(fruit.is_checkout);
  EXPECT_EQ(fruit.bonusAtLevel, std::vector<int>({1, 10, 25}));
  EXPECT_EQ(fruit.bonusType, std::vector<std::string>({"A", "B", "C"}));
  // Exact comparison of floats works because 1, 2.5 and 4 have exact binary forms, as do the
  // salary bonuses below. A value like 0.07 would need a tolerance.
  EXPECT_EQ(fruit.bonusParameter, std::vector<float>({1.0f, 2.5f, 4.0f}));
  EXPECT_EQ(fruit.bonusStellar, 25);
  EXPECT_EQ(fruit.employeePrice, std::vector<double>({60, 480.5}));
  EXPECT_EQ(fruit._visualLevelChange, std::vector<int>({1, 10, 25}));
  EXPECT_EQ(fruit._visualLevelPrefab, "fruit");
  EXPECT_EQ(fruit.controller, "GeneratorController");
  EXPECT_EQ(fruit.salaryPrice, std::vector<double>({150, 1500, 15000}));
  EXPECT_EQ(fruit.salaryBonus, std::vector<float>({0.25f, 0.5f, 0.75f}));
  // This record has three salary prices, three salary bonuses and three research levels; the lane
  // record in the next test has none and gives 0.
  EXPECT_EQ(fruit.researchMaxLevel(), 3);
  // Not read from the file, whatever it says.
  EXPECT_EQ(fruit.maxEmployees, 5);
}

TEST(DataJsonSystemTest, KeysRecordsByTheirIdInListOrder) {
  const auto catalogue = LoadSmall({"LANE", "FRUIT"});
  ASSERT_EQ(catalogue.size(), 2u);
  // The member "LANE" holds the record whose _id is CHECKOUT1.
  EXPECT_EQ(catalogue.begin()->first, "CHECKOUT1");
  EXPECT_EQ((catalogue.begin() + 1)->first, "FRUIT");
  // The list name serves to find the member in the file. Afterwards the record is known by its
  // _id, so a lookup by "LANE" must fail.
  EXPECT_FALSE(catalogue.Contains("LANE"));
  const auto& lane = catalogue.At("CHECKOUT1");
  EXPECT_EQ(lane.researchMaxLevel(), 0);
  EXPECT_TRUE(lane.bonusType.empty());
  EXPECT_EQ(lane.maxEmployees, 5);
}

// One bad input and what its error must say. Each entry of expectedParts has to occur somewhere in
// the message, in any order, so the wording between them may change. The name becomes part of the
// test name, so it must be unique and hold just letters, digits and underscores.
struct BrokenCase {
  const char* name;
  std::string text;
  std::vector<std::string> ids;
  std::vector<std::string> expectedParts;
};

// Replaces the first match, so the fragment must be specific enough to hit the intended record. A
// fragment that is not found throws: otherwise a change to the fixture would leave a "broken" case
// holding good text. With an empty replacement the fragment is cut out.
std::string SmallWith(const std::string& from, const std::string& to) {
  std::string text = ReadFixture("catalogue_small.json");
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("fixture has no " + from);
  return text.replace(at, from.size(), to);
}

class BrokenCatalogueTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCatalogueTest, StopsWithAnErrorNamingFileZoneAndKey) {
  const BrokenCase& c = GetParam();
  DataJsonSystem loader;
  DataJsonSystem::Catalogue catalogue;
  // The message has to be inspected, so the error is caught by hand. FAIL returns from the test
  // and does not throw, and an exception of another type passes this handler and fails the test.
  try {
    loader.LoadFromText(c.text, "GameData.json", c.ids, catalogue);
    FAIL() << "no error for " << c.name;
  } catch (const core::ContentError& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
    for (const auto& part : c.expectedParts) EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCatalogueTest,
    ::testing::Values(BrokenCase{"not_json",
                                 "{\n  \"FRUIT\": {\n    \"GeneratorModelType\": {,}\n",
                                 {"FRUIT"},
                                 {"GameData.json", "not valid JSON", "line 3, column 28"}},
                      BrokenCase{"missing_zone",
                                 ReadFixture("catalogue_small.json"),
                                 {"FRUIT", "FISH"},
                                 {"GameData.json", "zone \"FISH\"", "missing"}},
                      BrokenCase{"missing_key",
                                 SmallWith("\"_grow_cost\": 0.07, ", ""),
                                 {"FRUIT"},
                                 {"GameData.json", "zone \"FRUIT\"", "key \"_grow_cost\"", "missing"}},
                      BrokenCase{"wrong_scalar_type",
                                 SmallWith("\"_max_queue\": 4", "\"_max_queue\": \"four\""),
                                 {"FRUIT"},
                                 {"zone \"FRUIT\"", "key \"_max_queue\"", "whole number", "text"}},
                      BrokenCase{"fraction_for_an_integer",
                                 SmallWith("\"_max_level\": 200", "\"_max_level\": 2.5"),
                                 {"FRUIT"},
                                 {"key \"_max_level\"", "whole number"}},
                      BrokenCase{"wrong_list_element",
                                 SmallWith("[150, 1500, 15000]", "[150, \"x\", 15000]"),
                                 {"FRUIT"},
                                 {"zone \"FRUIT\"", "key \"_salary_price[1]\"", "number"}},
                      BrokenCase{"list_is_not_an_array",
                                 SmallWith("\"_bonus_level\": [1, 10, 25]", "\"_bonus_level\": 1"),
                                 {"FRUIT"},
                                 {"key \"_bonus_level\"", "array"}},
                      BrokenCase{"no_model_type",
                                 "{\"FRUIT\": {\"Other\": {}}}",
                                 {"FRUIT"},
                                 {"zone \"FRUIT\"", "\"GeneratorModelType\""}},
                      BrokenCase{"duplicate_id",
                                 SmallWith("\"_id\": \"CHECKOUT1\"", "\"_id\": \"FRUIT\""),
                                 {"FRUIT", "LANE"},
                                 {"zone \"LANE\"", "\"_id\"", "FRUIT", "two zones"}},
                      BrokenCase{"root_not_object", "[1, 2]", {"FRUIT"}, {"GameData.json", "root"}},
                      BrokenCase{"number_beyond_a_double",
                                 SmallWith("\"_grow_cost\": 0.07", "\"_grow_cost\": 1e400"),
                                 {"FRUIT"},
                                 {"GameData.json", "zone \"FRUIT\"", "key \"_grow_cost\"", "1e400", "line 3"}},
                      BrokenCase{"lane_gap",
                                 SmallWith("\"_id\": \"CHECKOUT1\"", "\"_id\": \"CHECKOUT2\""),
                                 {"FRUIT", "LANE"},
                                 {"GameData.json", "zone \"CHECKOUT2\"", "CHECKOUT1 is missing"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(DataJsonSystemTest, MissingResourceNamesTheFileItLookedFor) {
  const auto folder = std::filesystem::temp_directory_path() / "shopfront_no_assets";
  // The folder is made first, so that what is missing is the file and not its folder.
  std::filesystem::create_directories(folder);
  engine::Resources resources(folder.string());
  DataJsonSystem loader;
  DataJsonSystem::Catalogue catalogue;
  try {
    loader.LoadData(resources, {"FRUIT"}, catalogue);
    FAIL() << "no error";
  } catch (const core::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find((folder / "GameData.json").string()), std::string::npos) << e.what();
  }
}

TEST(DataJsonSystemTest, TheShippedGameDataLoadsEveryZoneOfTheScene) {
  engine::Resources resources(SHOPFRONT_ASSETS_DIR);
  // Resource names carry no extension here, unlike the GameData.json path expected in the error
  // above.
  const auto scene = nlohmann::json::parse(*resources.LoadText("scenes/Game"));
  const auto ids = scene["GamePlaySytem"]["modelIDList"].get<std::vector<std::string>>();
  DataJsonSystem loader;
  DataJsonSystem::Catalogue catalogue;
  ASSERT_NO_THROW(loader.LoadData(resources, ids, catalogue));
  // Two zones with one _id are an error, so a successful load must give as many records as there
  // are ids in the list.
  EXPECT_EQ(catalogue.size(), ids.size());
  for (const auto& shop : scene["MarketView"]["_shopNameList"]) {
    const auto* record = catalogue.Find(shop.get<std::string>());
    ASSERT_NE(record, nullptr) << shop;
    EXPECT_TRUE(record->is_shop) << shop;
    // Levels and parameters are parallel lists: entry i of one belongs to entry i of the other, so
    // their lengths must agree.
    EXPECT_EQ(record->bonusAtLevel.size(), record->bonusParameter.size()) << shop;
    EXPECT_GT(record->researchMaxLevel(), 0) << shop;
  }
  for (int n = 1; n <= 5; ++n) {
    const auto* lane = catalogue.Find("CHECKOUT" + std::to_string(n));
    ASSERT_NE(lane, nullptr);
    EXPECT_TRUE(lane->is_checkout);
  }
  EXPECT_NE(catalogue.Find("PARKING"), nullptr);
}

}  // namespace
