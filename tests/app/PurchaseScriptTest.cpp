/*
 * Follows a purchase script from text to effect: parsing into numbered purchases, applying them in
 * order to a small market, and running the real executable with a script file. Errors come at two
 * stages. A line that cannot be read fails the parse before any purchase, whereas a zone the game
 * lacks is found when its line is applied, after earlier lines have taken effect. A purchase that
 * is merely unaffordable or not on offer is skipped without an error.
 */
#include "app/PurchaseScript.h"

#include <gtest/gtest.h>

#include "RunProcess.h"
#include "economy/CheckoutModel.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketFixture.h"

namespace {

using economy_test::Json;
using Kind = app::PurchaseScript::Purchase::Kind;
namespace fs = std::filesystem;

TEST(PurchaseScriptParse, ReadsEveryFormSkippingBlanksAndComments) {
  std::string error;
  const auto script = app::PurchaseScript::Parse(
      "# start\n\nlevelup FRUIT\n  levelup CHECKOUT1 12  \nhire FRUIT\nresearch PARKING\nopen "
      "CHECKOUT2\nbuild\r\nparking\n",
      "buy.txt", error);
  ASSERT_TRUE(script.has_value()) << error;
  const auto& p = script->purchases();
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(p[0].kind, Kind::LevelUp);
  EXPECT_EQ(p[0].zone, "FRUIT");
  EXPECT_EQ(p[0].count, 1);
  EXPECT_EQ(p[0].line, 3);
  EXPECT_EQ(p[1].count, 12);
  // The text is kept without the spaces around it, ready to be quoted in messages.
  EXPECT_EQ(p[1].text, "levelup CHECKOUT1 12");
  EXPECT_EQ(p[2].kind, Kind::Hire);
  EXPECT_EQ(p[3].kind, Kind::Research);
  EXPECT_EQ(p[3].zone, "PARKING");
  EXPECT_EQ(p[4].kind, Kind::Open);
  EXPECT_EQ(p[5].kind, Kind::Build);
  EXPECT_EQ(p[6].kind, Kind::Parking);
}

// The first "build" and the blank line put each bad line at number 3. The list also shows that
// commands are case-sensitive, a count must be at least 1, and a lane number is checked while
// parsing.
TEST(PurchaseScriptParse, ALineItCannotReadIsNamedWithItsNumber) {
  for (const char* bad :
       {"levelup", "levelup FRUIT 0", "levelup FRUIT x", "levelup FRUIT 2 3", "hire", "hire FRUIT BAKERY", "open FRUIT",
        "open CHECKOUT9", "build now", "parking 2", "sell FRUIT", "LEVELUP FRUIT"}) {
    std::string error;
    const auto script = app::PurchaseScript::Parse(std::string("build\n\n") + bad + "\nbuild\n", "buy.txt", error);
    EXPECT_FALSE(script.has_value()) << bad;
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(error.rfind(std::string("buy.txt:3: cannot read \"") + bad + "\"", 0), 0u) << error;
  }
  std::string error;
  EXPECT_FALSE(app::PurchaseScript::Load("/nonexistent/buy.txt", error).has_value());
  EXPECT_NE(error.find("/nonexistent/buy.txt"), std::string::npos);
  // A folder exists but cannot be read as a script, so it needs its own message, apart from that
  // for a missing file.
  const std::string folder = fs::temp_directory_path().string();
  EXPECT_FALSE(app::PurchaseScript::Load(folder, error).has_value());
  EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
}

TEST(PurchaseScriptParse, AnyWhitespaceMakesABlankLine) {
  for (const char* blank : {"\v", "\f", " \v\f\t ", "\r", "\v# a comment"}) {
    std::string error;
    const auto script = app::PurchaseScript::Parse(std::string("build\n") + blank + "\nparking\n", "buy.txt", error);
    ASSERT_TRUE(script.has_value()) << error;
    EXPECT_EQ(script->purchases().size(), 2u);
  }
}

using PurchaseScriptApply = economy_test::MarketFixture;

// The bakery takes 1500 of the 2000, leaving at most 500, too little for the 800 of lane 2. Three
// fruit levels, the building and the research are made, 3 + 1 + 1 = 5, and the cheap research
// after the skipped lines shows that a skip does not end the script.
TEST_F(PurchaseScriptApply, TriesEachPurchaseInOrderAndSkipsWhatItCannotAfford) {
  economy::MarketView& market = Start();
  market.money = 2000;
  std::string error;
  const auto script = app::PurchaseScript::Parse(
      "levelup FRUIT 3\nbuild\nhire MEAT\nopen CHECKOUT2\nlevelup CHECKOUT3 2\nresearch FRUIT\n", "buy.txt", error);
  ASSERT_TRUE(script.has_value()) << error;
  ASSERT_TRUE(script->Apply(market, error)) << error;
  EXPECT_EQ(market.GetGeneratorModel("FRUIT")->level, 4);
  EXPECT_EQ(market.GetGeneratorModel("BAKERY")->level, 1);     // 1500 of the 2000
  EXPECT_EQ(market.checkOutSystem.checkOutList[1]->level, 0);  // 800 no longer there
  EXPECT_EQ(market.checkOutSystem.checkOutList[2]->level, 0);  // not open: no level-up
  EXPECT_EQ(market.GetGeneratorModel("FRUIT")->researchLevel, 1);
  EXPECT_EQ(script->made(), 5);
}

TEST_F(PurchaseScriptApply, StopsAtTheTopLevelAndAtAnUnknownZone) {
  // The zone data is changed before Start, so that the market begins with the lower top level.
  zones[0]["_max_level"] = 3;
  economy::MarketView& market = Start();
  // Ample money, so that the top level and not the price stops the fruit at 3.
  market.money = 1e6;
  std::string error;
  const auto script = app::PurchaseScript::Parse("levelup FRUIT 10\nhire FISH\nbuild\n", "buy.txt", error);
  ASSERT_TRUE(script.has_value());
  EXPECT_FALSE(script->Apply(market, error));
  EXPECT_EQ(market.GetGeneratorModel("FRUIT")->level, 3);
  EXPECT_EQ(market.evolution, 0);  // the lines after the unknown zone are not tried
  EXPECT_EQ(error, "buy.txt:2: \"hire FISH\": the game has no zone \"FISH\" to buy that for");
}

// The checkouts menu offers only the lane after the open ones, and only once
// its required shop is built.
TEST_F(PurchaseScriptApply, OpensOnlyTheLaneTheMenuWouldOffer) {
  economy::MarketView& market = Start();
  market.money = 1e6;
  // Indexed from zero: lanes[1] is CHECKOUT2 and lanes[2] is CHECKOUT3.
  const auto& lanes = market.checkOutSystem.checkOutList;
  std::string error;
  auto script = app::PurchaseScript::Parse("open CHECKOUT3\nbuild\nopen CHECKOUT3\n", "buy.txt", error);
  ASSERT_TRUE(script.has_value()) << error;
  ASSERT_TRUE(script->Apply(market, error)) << error;
  EXPECT_EQ(lanes[2]->level, 0);  // first needs the bakery, then lane 2
  // Exactly the bakery's 1500 is gone, so neither refused opening cost anything.
  EXPECT_DOUBLE_EQ(market.money, 1e6 - 1500);
  EXPECT_EQ(script->made(), 1);

  // Runs on the same market, with the bakery still standing. Opening lane 2 first makes lane 3
  // available to the next line, and the count of 2 covers this script alone.
  script = app::PurchaseScript::Parse("open CHECKOUT2\nopen CHECKOUT3\n", "buy.txt", error);
  ASSERT_TRUE(script.has_value()) << error;
  ASSERT_TRUE(script->Apply(market, error)) << error;
  EXPECT_EQ(lanes[1]->level, 1);
  EXPECT_EQ(lanes[2]->level, 1);
  EXPECT_EQ(script->made(), 2);
}

// The real executable, headless, on the shipped assets.
class BuyRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run side by side out of each other's saves.
    folder = fs::temp_directory_path() / ("shopfront_buy_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left, since an old save would
    // change the starting state.
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  void TearDown() override { fs::remove_all(folder); }

  // The data folder is kept between calls, so a second run in one test continues from the first
  // one's save.
  testing_support::ProcessResult Run(const std::string& purchases) const {
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the game starts.
    std::ofstream(folder / "buy.txt") << purchases;
    return testing_support::RunProcess(std::string(SHOPFRONT_BINARY) +
                                       " --headless --seconds 1 --start-time 1700000000" + " --data-dir " +
                                       (folder / "data").string() + " --buy " + (folder / "buy.txt").string());
  }
  // Parsing throws if the save is missing or empty, so call this after a run that is expected to
  // have saved.
  Json SavedGame() const {
    std::ifstream in(folder / "data" / "SaveSave.bytes");
    return Json::parse(in);
  }

  fs::path folder;
};

TEST_F(BuyRunTest, ThePurchasesShowInTheSummaryAndTheSave) {
  const auto result = Run("levelup FRUIT 5\nopen CHECKOUT2\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const Json summary = Json::parse(testing_support::LastLine(result.output));
  EXPECT_EQ(summary["evolution"], 0);
  ASSERT_TRUE(summary["zones"].contains("FRUIT"));
  const Json& fruit = summary["zones"]["FRUIT"];
  // How many of the five levels are bought depends on the starting money, so the test asks for at
  // least one.
  EXPECT_GT(fruit["level"].get<int>(), 1);
  for (const char* key : {"level", "productIndex", "employeesBought", "researchLevel"}) {
    EXPECT_TRUE(fruit[key].is_number_integer()) << key;
  }
  EXPECT_TRUE(summary["zones"].contains("PARKING"));
  EXPECT_TRUE(summary["zones"].contains("CHECKOUT5"));
  // Compares save with summary instead of a fixed number, so both must report the same game.
  EXPECT_EQ(SavedGame()["zones"]["FRUIT"]["level"], fruit["level"]);
}

TEST_F(BuyRunTest, StartsFromTheSaveInTheDataFolder) {
  // An empty script buys nothing; this run is there to produce a valid save to edit.
  ASSERT_EQ(Run("").exitCode, 0);
  Json save = SavedGame();
  // Enough for all five purchases, so each result below depends on the order of the script and not
  // on the balance.
  save["money"] = 1e9;
  std::ofstream(folder / "data" / "SaveSave.bytes") << save.dump();
  const auto result = Run("build\nbuild\nhire BAKERY\nresearch PARKING\nparking\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const Json summary = Json::parse(testing_support::LastLine(result.output));
  // Two "build" lines put up the bakery and then the meat shop, which is why "hire BAKERY" can
  // follow them.
  EXPECT_EQ(summary["evolution"], 2);
  EXPECT_EQ(summary["zones"]["MEAT"]["level"], 1);
  EXPECT_EQ(summary["zones"]["BAKERY"]["employeesBought"], 1);
  EXPECT_EQ(summary["zones"]["PARKING"]["researchLevel"], 1);
  EXPECT_EQ(summary["zones"]["PARKING"]["level"], 2);
  EXPECT_EQ(SavedGame()["evolution"], 2);
}

// The first line is valid, yet no summary is printed and no save appears: one unreadable line
// stops the run before the game is played.
TEST_F(BuyRunTest, ALineItCannotReadStopsTheRunNamingTheLine) {
  const auto result = Run("levelup FRUIT\nlevel up FRUIT\n");
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_NE(result.errors.find("buy.txt:2: cannot read \"level up FRUIT\""), std::string::npos) << result.errors;
  EXPECT_EQ(result.output, "");
  EXPECT_FALSE(fs::exists(folder / "data" / "SaveSave.bytes"));
}

// This script parses, because any zone name is accepted after "hire"; the error comes from
// applying it and ends in the same exit code, 3.
TEST_F(BuyRunTest, AnUnknownZoneStopsTheRunNamingTheLine) {
  const auto result = Run("levelup FRUIT\nhire PIZZA\n");
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_NE(result.errors.find("buy.txt:2: \"hire PIZZA\""), std::string::npos) << result.errors;
}

}  // namespace
