/*
 * Checks how ReadList turns a JSON list into premium research records, and that it treats two
 * kinds of bad record differently. A well-formed record with an id the game cannot apply is
 * skipped with a log line, while a malformed one throws a ContentError and gives no list. Both
 * kinds of message start with the place the caller passed in, here kWhere, followed by the index
 * of the record.
 */
#include "core/PremiumResearchStaticModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ContentError.h"
#include "engine/Log.h"

namespace {

using core::PremiumResearchStaticModel;

// Collects log lines for as long as it lives and then puts the earlier sink back. The sink holds a
// pointer to this object, so it must stay where it was built.
class LogLines {
 public:
  LogLines()
      : _previous(engine::Log::SetSink([this](engine::Log::Level, std::string_view l) { lines.emplace_back(l); })) {}
  ~LogLines() { engine::Log::SetSink(_previous); }
  // Declared before _previous, so it is already constructed when the sink that appends to it is
  // installed.
  std::vector<std::string> lines;

 private:
  engine::Log::Sink _previous;
};

constexpr const char* kWhere = "scenes/Game.json: PremiumResearchesMenu.researchesTemplateIds";

TEST(PremiumResearchStaticModelTest, ReadsEveryFieldOfARecord) {
  const auto records = PremiumResearchStaticModel::ReadList(nlohmann::json::parse(R"([
      {"id": "TAX_REDUCTIONS", "type": "EVOLUTION_MULT", "shop": "", "tier": 3, "icon": "icon_research_tax",
       "prices": 150, "show_in_menu": true, "_bonus": 0.5}])"),
                                                            kWhere);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].id, "TAX_REDUCTIONS");
  EXPECT_EQ(records[0].type, PremiumResearchStaticModel::eResearchType::EVOLUTION_MULT);
  EXPECT_EQ(records[0].tier, 3);
  EXPECT_EQ(records[0].icon, "icon_research_tax");
  EXPECT_EQ(records[0].prices, 150);
  EXPECT_TRUE(records[0].show_in_menu);
  EXPECT_DOUBLE_EQ(records[0]._bonus, 0.5);
}

// A record the game could not apply would take gems for nothing: it is left
// out with one line naming it, and the others stay.
TEST(PremiumResearchStaticModelTest, AnIdTheGameCannotApplyIsLeftOutWithOneLineNamingIt) {
  LogLines log;
  const auto records = PremiumResearchStaticModel::ReadList(nlohmann::json::parse(R"([
      {"id": "FREE_MONEY", "type": "FAMILY_MULT", "prices": 10},
      {"id": "PRIME_TIME", "type": "MAX_VIDEO_POWER_UP", "prices": 120}])"),
                                                            kWhere);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].id, "PRIME_TIME");
  ASSERT_EQ(log.lines.size(), 1u);
  // The index counts positions in the input list, so the skipped record is [0] although PRIME_TIME
  // ends up as records[0].
  EXPECT_NE(log.lines[0].find(std::string(kWhere) + "[0]: \"FREE_MONEY\""), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("TAX_REDUCTIONS"), std::string::npos) << "it lists the ids that work";
}

TEST(PremiumResearchStaticModelTest, AMalformedRecordStopsTheStartNamingWhereAndWhat) {
  struct Case {
    const char* list;
    // A message that starts with "[" follows kWhere directly, as in "researchesTemplateIds[0]: key
    // ..."; an error about the whole list has no index and is joined with ": ".
    const char* message;
  } cases[] = {
      {R"({"id": "PRIME_TIME"})", "must be a list of premium research records"},
      {R"([{"type": "FAMILY_MULT", "prices": 1}])", "[0]: key \"id\": is missing; it must be a text"},
      {R"([{"id": "PRIME_TIME", "type": "FAMILY_MULT"}])", "[0]: key \"prices\": is missing"},
      {R"([{"id": "PRIME_TIME", "type": "FAMILY_MULT", "prices": -5}])", "[0]: key \"prices\": must be a whole number"},
      {R"([{"id": "PRIME_TIME", "type": "CHEAP", "prices": 5}])",
       "[0]: key \"type\": \"CHEAP\" is not a research type"},
      {R"([{"id": "PRIME_TIME", "type": "FAMILY_MULT", "prices": 5},
           {"id": "PRIME_TIME", "type": "FAMILY_MULT", "prices": 5}])",
       "[1]: key \"id\": \"PRIME_TIME\" is listed twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    try {
      PremiumResearchStaticModel::ReadList(nlohmann::json::parse(c.list), kWhere);
      // Unlike FAIL, this does not return, so the remaining cases still run. The trace above names
      // the list that failed.
      ADD_FAILURE() << "read without an error";
    } catch (const core::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(std::string(kWhere) + (c.message[0] == '[' ? "" : ": ") + c.message),
                std::string::npos)
          << error.what();
    }
  }
}

}  // namespace
