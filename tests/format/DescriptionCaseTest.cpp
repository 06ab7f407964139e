#include "format/DescriptionCase.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/CultureInfo.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "format/TextFormat.h"

namespace {

using format::DescriptionCase;

class DescriptionCaseTest : public ::testing::Test {
 protected:
  engine::Resources resources{SHOPFRONT_ASSETS_DIR};
  engine::Localization english{resources, "en"};
  engine::Localization german{resources, "de"};
};

// A premium research row: the description is a sentence as written; the
// shop name put into it goes through the language's case rule.
std::string ResearchRow(const engine::Localization& texts, const char* descriptionKey, const char* shopKey,
                        double bonus) {
  const auto culture = *engine::CultureInfo::ForLanguage(texts.language());
  const std::string pattern = texts.GetText(descriptionKey, "RESEARCHES");
  const std::string shop = DescriptionCase::Apply(texts.GetText(shopKey, "SHOPS"), texts);
  return format::TextFormat::Format(pattern, culture, bonus, shop);
}

TEST_F(DescriptionCaseTest, EnglishLowerCasesGermanKeepsItsCapitals) {
  EXPECT_TRUE(DescriptionCase::WantsLowerCase(english));
  EXPECT_FALSE(DescriptionCase::WantsLowerCase(german));
  EXPECT_EQ(ResearchRow(english, "SHOP_SPEED_MULT_DESC", "FRUIT", 0.2), "The fruit shop serves 20% faster");
  EXPECT_EQ(ResearchRow(german, "CLIENTS_SPEED_DESC", "FRUIT", 0.2), "Kunden gehen 20\u00a0% schneller");
  EXPECT_EQ(ResearchRow(german, "VIP_REWARD_BONUS_MULT_DESC", "FRUIT", 0.2), "VIP-Kunden zahlen 20\u00a0% mehr");
  EXPECT_TRUE(english.missingKeys().empty());
  EXPECT_TRUE(german.missingKeys().empty());
}

// A premium description stands under its title as a sentence of its own:
// it starts with a capital (or a shop name put in first) in every language.
TEST_F(DescriptionCaseTest, PremiumDescriptionsStartWithACapital) {
  for (const engine::Localization* texts : {&english, &german}) {
    for (const char* key :
         {"CLIENTS_SPEED_DESC", "SHOP_SPEED_MULT_DESC", "CASHIER_SPEED_MULT_DESC", "FAMILY_MULT_DESC",
          "SALARY_COST_MULT_DESC", "CASHIER_COST_MULT_DESC", "EVOLUTION_MULT_DESC", "MAX_VIDEO_POWER_UP_DESC",
          "SHOP_COST_MULT_DESC", "VIP_REWARD_BONUS_MULT_DESC", "GENERAL_MANAGER_DESC"}) {
      const std::string text = texts->GetText(key, "RESEARCHES");
      ASSERT_FALSE(text.empty()) << key;
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text[0])) || text.rfind("{1}", 0) == 0)
          << texts->language() << " " << key << " \"" << text << "\" starts in lower case";
    }
  }
}

TEST_F(DescriptionCaseTest, LowerCasingFollowsUnicodeNotAscii) {
  EXPECT_EQ(DescriptionCase::Apply("ÄPFEL, ÉCLAIRS AND {0:P0}", english), "äpfel, éclairs and {0:p0}");
  EXPECT_EQ(DescriptionCase::Apply("Äpfel", german), "Äpfel");
}

}  // namespace
