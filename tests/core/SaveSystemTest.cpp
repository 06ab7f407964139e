/*
 * Checks that the game's progress survives saving, loading, interrupted writes and damaged files.
 * SaveSystem needs Init with a folder first; Save then writes SaveSave.bytes and keeps the
 * previous file as a backup, and LoadLocalSave reads it back against the catalogue, falling back
 * to that backup. The fixture gives each test its own folder, a small catalogue and a sink that
 * collects error lines. Tests put files in place directly when they need a state Save would not
 * produce. Most of them tell one save from another by its money.
 */
#include "core/SaveSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/IOUtil.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Ranges like the game data's: 50 levels, three products, four employees,
// five researches; the lot has eight levels.
core::GeneratorStaticModel Record(const std::string& id) {
  // The cases below lean on these limits: lane level 51 is one past the top of 50, research level
  // 6 one past the five salary prices, and lot level 6 still fits under 8.
  core::GeneratorStaticModel record;
  record.id = id;
  record.is_shop = id == "FRUIT" || id == "BAKERY";
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
  record.is_checkout = id.rfind("CHECKOUT", 0) == 0;
  record.max_level = id == "PARKING" ? 8 : 50;
  record.bonusAtLevel = {1, 10, 25};
  record.employeePrice = {60, 480, 3000, 18000};
  record.salaryPrice = {150, 1500, 15000, 150000, 1500000};
  return record;
}

// `good` with the first `"key":value` replaced by `"key":replacement`, the
// number text kept exactly (a JSON library would not write 1e400).
std::string WithNumberText(const std::string& good, const std::string& key, const std::string& replacement) {
  const std::string quoted = "\"" + key + "\":";
  const size_t start = good.find(quoted);
  if (start == std::string::npos) return good;
  const size_t valueStart = start + quoted.size();
  const size_t valueEnd = good.find_first_of(",}", valueStart);
  return good.substr(0, valueStart) + replacement + good.substr(valueEnd);
}

// Goes through the parser, which is fine for values a JSON library can write. The ordered type
// keeps the members in their places, so the result differs from a real save in this one number.
std::string WithZoneValue(const std::string& good, const char* zone, const char* key, int64_t value) {
  Json save = Json::parse(good);
  save["zones"][zone][key] = value;
  return save.dump();
}

// Gives each test a fresh folder path, a five-zone catalogue and an initialised SaveSystem. The
// errors list holds lines of level Error alone, so tests can demand exactly one line or none.
class SaveSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Parameterised names hold "/" ("Case/Truncated"): flattened, so that the
    // folder sits right in the temp folder and TearDown removes all of it.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id keeps test programs running at the same time out of each other's folders.
    folder = fs::temp_directory_path() / ("shopfront_save_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder);
    // The order here is the order in which a new game lists its zones, which the first test
    // checks.
    for (const char* id : {"FRUIT", "BAKERY", "CHECKOUT1", "CHECKOUT2", "PARKING"}) catalogue.Set(id, Record(id));
    saves.Init(folder.string());
    previousSink = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
      if (level == engine::Log::Level::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink points to this fixture, so it must be gone before the fixture is.
    engine::Log::SetSink(previousSink);
    fs::remove_all(folder);
  }

  // A file that cannot be opened reads as an empty string, so tests check separately that a file
  // exists where that matters.
  std::string Read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Bypasses SaveSystem, so no backup is made and no check runs. The folder is created on demand
  // because SetUp leaves it absent.
  void Write(const fs::path& path, const std::string& text) const {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  fs::path Main() const { return folder / "SaveSave.bytes"; }
  fs::path Backup() const { return folder / "SaveSave.bytes.bak"; }

  // A save the game could have written: every catalogue zone, some built.
  core::SaveModel Played(double money) const {
    core::SaveModel model = core::SaveModel::CreateInitialModel(catalogue);
    model.money = money;
    model.evolution = 1;
    model.zones.At("BAKERY").level = 3;
    return model;
  }
  // Uses the serializer of the saves themselves, so a file can be compared with its model byte for
  // byte.
  std::string TextOf(const core::SaveModel& model) const { return core::JsonSystem().SerializeObject(model); }

  fs::path folder;
  core::DataJsonSystem::Catalogue catalogue;
  core::SaveSystem saves;
  std::vector<std::string> errors;
  engine::Log::Sink previousSink;
};

TEST_F(SaveSystemTest, ANewGameStartsWithTheFruitShopOneLaneAndTheParkingLot) {
  EXPECT_FALSE(saves.IsLocalSaveAvailable());
  EXPECT_FALSE(saves.LoadLocalSave(catalogue).has_value());
  // LoadLocalSave reports the absence of a save with no value; LoadMarketView goes one step
  // further and returns a new game.
  const core::SaveModel model = saves.LoadMarketView(catalogue);
  EXPECT_DOUBLE_EQ(model.money, 200);
  EXPECT_EQ(model.gems, 20);
  EXPECT_EQ(model.shopsBuilded, 1);
  std::vector<std::string> order;
  for (const auto& [id, zone] : model.zones) {
    order.push_back(id);
    EXPECT_EQ(zone.id, id);
    EXPECT_EQ(zone.templateId, id);
    // The comparisons bind tighter than the conditional, so the three named zones are expected at
    // level 1 and the others at 0.
    EXPECT_EQ(zone.level, id == "FRUIT" || id == "CHECKOUT1" || id == "PARKING" ? 1 : 0) << id;
  }
  EXPECT_EQ(order, std::vector<std::string>({"FRUIT", "BAKERY", "CHECKOUT1", "CHECKOUT2", "PARKING"}));
  EXPECT_FALSE(fs::exists(Main()));  // nothing is written before the first save
  EXPECT_FALSE(saves.loadProblem().has_value());
}

TEST_F(SaveSystemTest, EveryFieldSurvivesASaveAndALoad) {
  core::SaveModel model;
  model.evolution = 1;
  model.timestamp = 1'700'000'123;
  // Above 2^53 neighbouring doubles are 2 apart, so a float or a text with too few digits would
  // change this amount.
  model.money = 9007199254740994.0;  // 2^53 + 2
  model.gems = 17;
  model.elapsedTime = 0.5f;
  model.finishVideoPowerUpTimestamp = 1'700'003'723;
  model.videoPrizeToCollect = true;
  model.videosWatchedForAdCampaign = 3;
  model.moneyOnPockets = 12.5;
  model.costMultiplier = 1.5;
  model.evolutionMultiplier = 2.5;
  model.videoPowerUpTimeIncrease = 5;
  model.maxVideoPowerUpTimeIncrease = 6;
  model.shopsBuilded = 2;
  model.customersServed = 99;
  model.statistics.Set("served", 42.0);
  for (const auto& [id, record] : catalogue) {
    // The values stay off the defaults, such as 2 gifted employees against 1 and a queue of 5
    // against 4, so a member lost on the way shows up in the text. They also stay inside the
    // ranges of Record, or the load would refuse them.
    core::GeneratorSaveModel zone;
    zone.id = id;
    // Taking the length of the id gives the zones different levels: FRUIT 5, BAKERY 6, PARKING 7
    // and both lanes 9. PARKING stays under its top of 8, and the 9 is what the check on CHECKOUT2
    // expects.
    zone.level = static_cast<int>(id.size());
    zone.productIndex = 2;
    zone.employeesBought = 3;
    zone.employeesGifted = 2;
    zone.maxPeopleInQueue = 5;
    zone.speedMultiplier = 1.25;
    zone.costMultiplier = 0.75;
    zone.productionMultiplier = 3;
    zone.researchLevel = 4;
    zone.employeesTimeLeft = std::vector<double>{0.5, 1.5};
    model.zones.Set(id, zone);
  }
  ASSERT_TRUE(saves.Save(model));
  const auto loaded = saves.LoadLocalSave(catalogue);
  ASSERT_TRUE(loaded.has_value());
  // Written again, the loaded model gives the same text: nothing was lost.
  EXPECT_EQ(TextOf(*loaded), TextOf(model));
  EXPECT_EQ(loaded->money, 9007199254740994.0);
  EXPECT_EQ(loaded->zones.At("CHECKOUT2").level, 9);
  EXPECT_EQ(loaded->zones.At("CHECKOUT2").researchLevel, 4);
  EXPECT_TRUE(saves.IsLocalSaveAvailable());
}

TEST_F(SaveSystemTest, MoneyReadsBackAsTheSameDouble) {
  // The values sit where number formatting tends to slip. The literal 2^53 + 1 has no double and
  // rounds to 2^53, so adding 2 gives 2^53 + 2. At 2^70 doubles are 2^18 apart, so the second
  // value is the very next one after 2^70. The rest are a huge round number, a fraction without an
  // exact binary form, an exact fraction, the largest finite double and the smallest positive one.
  for (double money : {9007199254740993.0 + 2, std::ldexp(1.0, 70) + std::ldexp(1.0, 18), 1e300, 0.1, 123456789.125,
                       1.7976931348623157e308, 5e-324}) {
    core::SaveModel model = Played(money);
    ASSERT_TRUE(saves.Save(model));
    const auto loaded = saves.LoadLocalSave(catalogue);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->money, money) << Read(Main()).substr(0, 80);
  }
}

TEST_F(SaveSystemTest, TheTextIsCompactWithMembersInOrderAndDoublesInShortForm) {
  core::SaveModel model = Played(200);
  model.timestamp = 7;
  ASSERT_TRUE(saves.Save(model));
  const std::string text = Read(Main());
  EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos);
  // Matches at position 0 alone, so it pins the start of the file. Doubles keep a decimal point
  // even when whole (200.0), while integers have none (20).
  EXPECT_EQ(text.rfind("{\"evolution\":1,\"timestamp\":7,\"money\":200.0,\"gems\":20,\"elapsedTime\":0.0,", 0), 0u)
      << text;
  // An optional list that was not set is written as null and its member is kept.
  EXPECT_NE(text.find("\"FRUIT\":{\"id\":\"FRUIT\",\"templateId\":\"FRUIT\",\"level\":1,\"productIndex\":0,"
                      "\"employeesBought\":0,\"employeesGifted\":1,\"maxPeopleInQueue\":4,\"speedMultiplier\":1.0,"
                      "\"costMultiplier\":1.0,\"productionMultiplier\":1.0,\"researchLevel\":0,"
                      "\"employeesTimeLeft\":null}"),
            std::string::npos);
  std::vector<std::string> keys;
  // The ordered type lists members as they stand in the file; the plain nlohmann::json type would
  // sort them by name and hide a change of order.
  const Json parsed = Json::parse(text);
  for (const auto& [key, value] : parsed.items()) keys.push_back(key);
  EXPECT_EQ(keys, std::vector<std::string>(
                      {"evolution", "timestamp", "money", "gems", "elapsedTime", "finishVideoPowerUpTimestamp",
                       "videoPrizeToCollect", "videosWatchedForAdCampaign", "moneyOnPockets", "zones", "costMultiplier",
                       "evolutionMultiplier", "videoPowerUpTimeIncrease", "maxVideoPowerUpTimeIncrease", "shopsBuilded",
                       "customersServed", "statistics"}));
}

TEST_F(SaveSystemTest, ReadingIgnoresUnknownMembersAndDefaultsMissingOnes) {
  // The text covers several cases at once: unknown members at the top and in a zone, a whole
  // number written as 3.0, an empty zone, a null statistics member, and no FRUIT or BAKERY.
  // PARKING has to be present, since a save without it counts as damaged.
  Write(Main(), R"({"money":5.5,"future":{"x":[1,2]},"zones":{"PARKING":{"level":2,"colour":"red"},
      "CHECKOUT1":{"level":3.0},"CHECKOUT2":{}},"statistics":null})");
  const auto loaded = saves.LoadLocalSave(catalogue);
  ASSERT_TRUE(loaded.has_value()) << (saves.loadProblem() ? saves.loadProblem()->message : "");
  EXPECT_DOUBLE_EQ(loaded->money, 5.5);
  // A missing member takes the default of the type, not the value of a new game: gems become 0
  // here, although a new game starts with 20.
  EXPECT_EQ(loaded->gems, 0);
  EXPECT_EQ(loaded->costMultiplier, 1);
  EXPECT_EQ(loaded->zones.At("PARKING").level, 2);
  EXPECT_EQ(loaded->zones.At("CHECKOUT1").level, 3);
  const core::GeneratorSaveModel& lane2 = loaded->zones.At("CHECKOUT2");
  // The id inside the zone stays unset; it is not filled in from the key the zone is stored under.
  EXPECT_FALSE(lane2.id.has_value());
  EXPECT_EQ(lane2.employeesGifted, 1);
  EXPECT_EQ(lane2.maxPeopleInQueue, 4);
  EXPECT_EQ(lane2.speedMultiplier, 1);
}

// The lot reads only its levels: other members a save holds for it (older
// saves and hand-made ones carry a product and hires) do not damage it.
TEST_F(SaveSystemTest, TheLotsUnusedMembersAreNotCheckedAgainstAShopsRanges) {
  // Both fives would be out of range for a shop, with three products and four employees in the
  // catalogue.
  Write(Main(), R"({"money":1,"zones":{"PARKING":{"level":6,"productIndex":5,"employeesBought":5},
      "CHECKOUT1":{"level":1},"CHECKOUT2":{}}})");
  const auto loaded = saves.LoadLocalSave(catalogue);
  ASSERT_TRUE(loaded.has_value()) << (saves.loadProblem() ? saves.loadProblem()->message : "");
  EXPECT_EQ(loaded->zones.At("PARKING").level, 6);
}

TEST_F(SaveSystemTest, EachSaveKeepsThePreviousOneAsTheBackup) {
  ASSERT_TRUE(saves.Save(Played(1)));
  // The first save finds no earlier file, so there is nothing to keep. After the third, the main
  // file holds 3 and the backup 2, and save 1 is gone.
  EXPECT_FALSE(fs::exists(Backup()));
  ASSERT_TRUE(saves.Save(Played(2)));
  ASSERT_TRUE(saves.Save(Played(3)));
  EXPECT_EQ(Read(Main()), TextOf(Played(3)));
  EXPECT_EQ(Read(Backup()), TextOf(Played(2)));
  // The temporary file is a step on the way and must not outlast a successful save.
  EXPECT_FALSE(fs::exists(folder / "SaveSave.bytes.tmp"));
}

TEST_F(SaveSystemTest, AnInterruptedSaveFallsBackToTheBackupWithoutAnError) {
  ASSERT_TRUE(saves.Save(Played(1)));
  ASSERT_TRUE(saves.Save(Played(2)));
  fs::remove(Main());  // the moment between keeping the backup and writing the new file
  const auto loaded = saves.LoadLocalSave(catalogue);
  ASSERT_TRUE(loaded.has_value());
  // Money 1 proves that the backup was read, as the save with 2 was the one removed. A missing
  // main file is an expected state, not damage, so no problem is reported.
  EXPECT_DOUBLE_EQ(loaded->money, 1);
  EXPECT_FALSE(saves.loadProblem().has_value());
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveSystemTest, AWriteThatFailsLosesNothing) {
  ASSERT_TRUE(saves.Save(Played(1)));
  // A folder with the name of the temporary file makes its creation fail before the new data can
  // take the place of the old.
  fs::create_directories(folder / "SaveSave.bytes.tmp");  // the temporary file cannot be created
  EXPECT_FALSE(saves.Save(Played(2)));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("CAN NOT SAVE"), std::string::npos);
  // Whether the main file or a backup supplies it, the last good save must still load after the
  // failure.
  const auto loaded = saves.LoadLocalSave(catalogue);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_DOUBLE_EQ(loaded->money, 1);
}

// One way to spoil a save. The function gets the text of a good save and returns the bytes to put
// in its place; the reason must occur in the single error line, which shows that the load failed
// for the intended cause.
struct Damage {
  const char* name;
  std::function<std::string(const std::string& good)> damage;
  const char* reason;  // part of the error line
};

// TEST_P needs GetParam, and the fixture brings the folder and catalogue, so the class takes both
// bases.
class DamagedSaveTest : public SaveSystemTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, IsKeptAsideAndTheBackupIsLoaded) {
  // Two saves are needed: the second moves 111 into the backup and leaves 222 in the main file,
  // which is then spoiled. Loading 111 therefore means that the backup was used.
  ASSERT_TRUE(saves.Save(Played(111)));
  ASSERT_TRUE(saves.Save(Played(222)));
  const std::string damaged = GetParam().damage(Read(Main()));
  Write(Main(), damaged);

  const auto loaded = saves.LoadLocalSave(catalogue);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_DOUBLE_EQ(loaded->money, 111);
  ASSERT_TRUE(saves.loadProblem().has_value());
  const auto& problem = *saves.loadProblem();
  EXPECT_TRUE(problem.backupLoaded);
  EXPECT_EQ(problem.keptAs, (folder / "SaveSave.bytes.damaged").string());
  EXPECT_EQ(Read(problem.keptAs), damaged);
  // The damaged file is moved aside, not copied, so its old name is free for the next save.
  EXPECT_FALSE(fs::exists(Main()));
  EXPECT_EQ(Read(Backup()), TextOf(Played(111)));
  // One line must tell the whole story: the damaged file, where it was kept, the backup used and
  // the reason.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(Main().string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(problem.keptAs), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(Backup().string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];

  // Playing on saves beside the kept file and keeps the good backup.
  ASSERT_TRUE(saves.Save(Played(333)));
  EXPECT_EQ(Read(problem.keptAs), damaged);
  EXPECT_EQ(Read(Backup()), TextOf(Played(111)));
}

TEST_P(DamagedSaveTest, WithoutABackupIsKeptAsideAndANewGameStarts) {
  // Written directly, so there is no backup to fall back on.
  Write(Main(), GetParam().damage(TextOf(Played(222))));
  Write(folder / "SaveSave.bytes.damaged", "an older damaged save");
  const core::SaveModel model = saves.LoadMarketView(catalogue);
  EXPECT_DOUBLE_EQ(model.money, 200);
  EXPECT_EQ(model.shopsBuilded, 1);
  ASSERT_TRUE(saves.loadProblem().has_value());
  EXPECT_FALSE(saves.loadProblem()->backupLoaded);
  // An older kept file is not replaced.
  EXPECT_EQ(saves.loadProblem()->keptAs, (folder / "SaveSave.bytes.damaged-2").string());
  EXPECT_EQ(Read(folder / "SaveSave.bytes.damaged"), "an older damaged save");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("new game"), std::string::npos) << errors[0];
}

TEST_P(DamagedSaveTest, WorksInOneFolderRightInTheTempFolder) {
  // Otherwise TearDown removes the last part of the path and leaves the rest.
  EXPECT_EQ(folder.parent_path(), fs::temp_directory_path()) << folder;
}

// Most range cases sit just outside a limit or far past it, and each names the member path the
// error must carry. 1e400 is above the largest double, about 1.8e308, so the parser itself refuses
// it and the reason is "not valid JSON". The evolution limit 2147483647 is 2^31 - 1: it fits an
// int but is still refused. The names become parts of the test names, after a slash that SetUp
// flattens.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSaveTest,
    ::testing::Values(
        Damage{"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }, "not valid JSON"},
        Damage{"Empty", [](const std::string&) { return std::string(); }, "empty"},
        Damage{"WrongType",
               [](const std::string& good) {
                 Json save = Json::parse(good);
                 save["zones"]["FRUIT"]["level"] = "high";
                 return save.dump();
               },
               "zones.FRUIT.level"},
        Damage{"MoneyIsNotANumber",
               [](const std::string& good) {
                 Json save = Json::parse(good);
                 // Null counts as a wrong type for money, although it is accepted for statistics.
                 save["money"] = nullptr;
                 return save.dump();
               },
               "money"},
        Damage{"MissingParkingLot",
               [](const std::string& good) {
                 Json save = Json::parse(good);
                 // The lot is the zone a save may not lack; a missing shop or lane is accepted, as
                 // a later test shows.
                 save["zones"].erase("PARKING");
                 return save.dump();
               },
               "PARKING"},
        Damage{"MoneyBeyondADouble", [](const std::string& good) { return WithNumberText(good, "money", "1e400"); },
               "not valid JSON"},
        Damage{"ZoneNumberBeyondADouble",
               [](const std::string& good) { return WithNumberText(good, "speedMultiplier", "-1e400"); },
               "not valid JSON"},
        Damage{"LargerThanAnySave",
               [](const std::string& good) {
                 // A valid save padded with 1.3 MB of numbers.
                 std::string padding = "{";
                 // Each entry takes 8 characters plus the digits of its number, from 9 for n0 to
                 // 13 for n99999, which adds up to 1,288,890.
                 for (int i = 0; i < 100'000; ++i) padding += "\"n" + std::to_string(i) + "\":1.5,";
                 // Turns the last comma into the closing brace, which keeps the padding valid
                 // JSON. Size is then the sole thing wrong with the save.
                 padding.back() = '}';
                 std::string padded = good;
                 // A played model has no statistics, so this exact text occurs in the good save
                 // and marks the place for the padding.
                 const std::string empty = "\"statistics\":{}";
                 return padded.replace(padded.find(empty), empty.size(), "\"statistics\":" + padding);
               },
               "bytes"},
        Damage{"ParkingLevelBelowZero",
               [](const std::string& good) { return WithZoneValue(good, "PARKING", "level", -1); },
               "zones.PARKING.level"},
        Damage{"ParkingLevelPastTheTop",
               [](const std::string& good) { return WithZoneValue(good, "PARKING", "level", 99); },
               "zones.PARKING.level"},
        Damage{"EmployeesBoughtBelowZero",
               [](const std::string& good) { return WithZoneValue(good, "FRUIT", "employeesBought", -3); },
               "zones.FRUIT.employeesBought"},
        Damage{"ProductIndexPastTheLast",
               [](const std::string& good) { return WithZoneValue(good, "BAKERY", "productIndex", 99); },
               "zones.BAKERY.productIndex"},
        Damage{"ResearchLevelPastTheLast",
               [](const std::string& good) { return WithZoneValue(good, "FRUIT", "researchLevel", 6); },
               "zones.FRUIT.researchLevel"},
        Damage{"LaneLevelPastTheTop",
               [](const std::string& good) { return WithZoneValue(good, "CHECKOUT1", "level", 51); },
               "zones.CHECKOUT1.level"},
        Damage{"EvolutionBelowZero", [](const std::string& good) { return WithNumberText(good, "evolution", "-1"); },
               "evolution"},
        Damage{"EvolutionAtTheIntLimit",
               [](const std::string& good) { return WithNumberText(good, "evolution", "2147483647"); }, "evolution"},
        Damage{"TimestampBelowZero", [](const std::string& good) { return WithNumberText(good, "timestamp", "-5"); },
               "timestamp"},
        Damage{"NotAnObject", [](const std::string&) { return std::string("[1,2]"); }, "an object"},
        Damage{"LevelOutOfRange",
               [](const std::string& good) {
                 Json save = Json::parse(good);
                 // A whole number, but far beyond a 32-bit int, so it must be refused before it is
                 // narrowed.
                 save["zones"]["PARKING"]["level"] = 1e12;
                 return save.dump();
               },
               "zones.PARKING.level"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(SaveSystemTest, ASaveTheGameMayNotOpenIsLeftAloneAndNotOverwritten) {
  // Permissions do not stop root, so the file would open and the case could not arise.
  if (::geteuid() == 0) GTEST_SKIP() << "root opens every file; run as a normal user";
  ASSERT_TRUE(saves.Save(Played(111)));
  ASSERT_TRUE(saves.Save(Played(222)));
  fs::permissions(Main(), fs::perms::none);
  const std::string before = TextOf(Played(222));

  const auto loaded = saves.LoadLocalSave(catalogue);
  // The readable backup with 111 is not loaded either. The main file may be perfectly good, and
  // playing on from an older state would put it at risk.
  EXPECT_FALSE(loaded.has_value());
  ASSERT_TRUE(saves.loadProblem().has_value());
  // An empty path means that nothing was moved aside, unlike the treatment of a damaged file.
  EXPECT_TRUE(saves.loadProblem()->keptAs.empty());
  EXPECT_NE(saves.loadProblem()->message.find("without saving"), std::string::npos) << saves.loadProblem()->message;
  EXPECT_FALSE(fs::exists(folder / "SaveSave.bytes.damaged"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(Main().string()), std::string::npos) << errors[0];

  // Playing on writes nothing over the file or its backup.
  EXPECT_FALSE(saves.Save(Played(333)));
  // Access is given back first, or the file could not be read for the comparison.
  fs::permissions(Main(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Read(Main()), before);
  EXPECT_EQ(Read(Backup()), TextOf(Played(111)));
}

TEST_F(SaveSystemTest, ADamagedBackupIsKeptAsideToo) {
  // Two different faults, broken JSON and an empty file, so neither file can be loaded and both
  // are moved aside under their own names.
  Write(Main(), "{");
  Write(Backup(), "");
  const auto loaded = saves.LoadLocalSave(catalogue);
  EXPECT_FALSE(loaded.has_value());
  EXPECT_TRUE(fs::exists(folder / "SaveSave.bytes.damaged"));
  EXPECT_TRUE(fs::exists(folder / "SaveSave.bytes.bak.damaged"));
  EXPECT_FALSE(fs::exists(Backup()));
  // Both failures share one line, so the player gets one report and not two.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("either"), std::string::npos) << errors[0];
}

TEST_F(SaveSystemTest, AShopOrALaneMissingFromTheSaveIsNoDamage) {
  // Zones added to the game after this save start unbuilt.
  for (const char* added : {"BAKERY", "CHECKOUT2"}) {
    core::SaveModel model = Played(5);
    model.zones.Remove(added);
    ASSERT_TRUE(saves.Save(model));
    const auto loaded = saves.LoadLocalSave(catalogue);
    ASSERT_TRUE(loaded.has_value()) << added << ": " << (saves.loadProblem() ? saves.loadProblem()->message : "");
    // The load does not add the zone; code that uses the model has to expect that a catalogue id
    // may be absent from it.
    EXPECT_FALSE(loaded->zones.Contains(added));
    EXPECT_FALSE(saves.loadProblem().has_value()) << added;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveSystemTest, TimestampsPast2038ReadBackWhole) {
  // Today's saves hold 32-bit numbers; they read back the same.
  for (int64_t when : {int64_t{1'700'000'000}, int64_t{2'147'483'648}, int64_t{4'102'444'800}}) {
    core::SaveModel model = Played(5);
    model.timestamp = when;
    model.finishVideoPowerUpTimestamp = when + 3600;
    ASSERT_TRUE(saves.Save(model));
    // The comma closes the number, so a longer one that begins with the same digits would not
    // match.
    EXPECT_NE(Read(Main()).find("\"timestamp\":" + std::to_string(when) + ","), std::string::npos);
    const auto loaded = saves.LoadLocalSave(catalogue);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->timestamp, when);
    EXPECT_EQ(loaded->finishVideoPowerUpTimestamp, when + 3600);
  }
}

TEST_F(SaveSystemTest, NothingIsWrittenWithoutTheSerializerOrAFolder) {
  // Init has not run, so there is no serializer yet. Save must report this and return false, and
  // the line is the bare text without a path.
  core::SaveSystem notStarted;
  EXPECT_FALSE(notStarted.Save(Played(1)));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "CAN NOT SAVE");

  core::SaveSystem inMemory;
  inMemory.Init("");
  EXPECT_FALSE(inMemory.Save(Played(1)));
  EXPECT_FALSE(inMemory.LoadLocalSave(catalogue).has_value());
}

TEST_F(SaveSystemTest, DeleteDataRemovesTheSaveAndItsBackup) {
  ASSERT_TRUE(saves.Save(Played(1)));
  // The second save creates the backup, so both files are there to be deleted.
  ASSERT_TRUE(saves.Save(Played(2)));
  saves.DeleteData();
  EXPECT_FALSE(fs::exists(Main()));
  EXPECT_FALSE(fs::exists(Backup()));
  // The path joins the folder, the given name and the fixed ending "Save.bytes", which is why the
  // name "Save" gives SaveSave.bytes.
  EXPECT_EQ(core::SaveSystem::GetPath("/data", "Save"), "/data/SaveSave.bytes");
}

TEST_F(SaveSystemTest, FileHelpersListAndReadFiles) {
  // The folder "deep" does not exist yet, so this also shows that saving creates it.
  EXPECT_TRUE(core::IOUtil::SaveToFile((folder / "deep" / "a.bytes").string(), "A"));
  // The zero byte in the middle would end a C string early; reading back all three bytes shows
  // that the length is kept.
  EXPECT_TRUE(core::IOUtil::SaveToFile((folder / "deep" / "b.bytes").string(), std::vector<uint8_t>{'B', 0, 'C'}));
  Write(folder / "deep" / "c.txt", "C");
  fs::create_directories(folder / "deep" / "sub");
  // The extension works as a filter and is cut from the names: c.txt is left out, and so is the
  // folder "sub", which ListFolders reports instead.
  EXPECT_EQ(core::IOUtil::ListFiles((folder / "deep").string(), ".bytes", true), std::vector<std::string>({"a", "b"}));
  EXPECT_EQ(core::IOUtil::ListFolders((folder / "deep").string(), true), std::vector<std::string>({"sub"}));
  EXPECT_EQ(core::IOUtil::LoadBytesFromFile((folder / "deep" / "b.bytes").string()),
            std::vector<uint8_t>({'B', 0, 'C'}));
  // A missing file gives no value, which keeps it apart from a file that exists and is empty.
  EXPECT_FALSE(core::IOUtil::LoadStringFromFile((folder / "nothing").string()).has_value());
  EXPECT_TRUE(core::IOUtil::RemoveFile((folder / "deep" / "a.bytes").string()));
  EXPECT_FALSE(core::IOUtil::ExistsFile((folder / "deep" / "a.bytes").string()));
}

}  // namespace
