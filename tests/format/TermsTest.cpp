// One word for one thing: the term list of docs/localisation.md, held over
// every text of each language. A text that uses a word the list rules out
// fails here with the word it should use.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/Resources.h"

namespace {

struct Forbidden {
  const char* language;
  std::regex pattern;
  const char* use;
};

// Words are matched whole and with their case, so "Kassen" does not match
// inside "Kassenrabatt" unless the pattern says so.
const std::vector<Forbidden>& ForbiddenWords() {
  static const std::vector<Forbidden> kForbidden = {
      {"en", std::regex("\\b[Ee]mployees?\\b"), "staff"},
      {"en", std::regex("\\b[Pp]arking lot\\b"), "car park"},
      {"en", std::regex("\\b[Rr]esearch\\b"), "training"},
      {"en", std::regex("\\bglowing guest"), "VIP customer"},
      {"en", std::regex("\\bMAX\\b|^Max$"), "the maximum level's one label, \"Max level\""},
      {"en", std::regex("\\b[Cc]ashier lanes?\\b|\\b[Tt]ills?\\b"), "checkout"},
      {"de", std::regex("Angestellte|Mitarbeiter"), "Personal"},
      {"de", std::regex("Forschung"), "Schulung"},
      {"de", std::regex("VIP-Auto|VIP-Gast|VIP-Gäste"), "VIP-Kunde"},
      {"de", std::regex("\\bMAX\\b|^Max$|Höchste Stufe|Maximalstufe"), "\"Max. Stufe\""},
      {"de", std::regex("Parkhaus|Parkfläche"), "Parkplatz"},
      {"de", std::regex("Kassenspur|Kassenband"), "Kasse"},
      {"de", std::regex("Optionen"), "Einstellungen"},
      // One imperative form: "Baue", "Tippe", "Versuche" (and "Sieh dir … an").
      {"de", std::regex("(^|[.!?:] )(Bau|Tipp|Schau|Versuch|Öffn|Stell) "), "the imperative with -e (\"Baue\")"},
      {"de", std::regex("(^|[.!?:] )Schaue? "), "\"Sieh dir … an\" or \"Video ansehen\""},
  };
  return kForbidden;
}

TEST(TermsTest, EveryTextUsesTheTermListsWords) {
  engine::Resources resources{SHOPFRONT_ASSETS_DIR};
  for (const char* language : {"en", "de"}) {
    engine::Localization texts{resources, language};
    for (const auto& [category, key] : texts.Entries()) {
      const std::string text = texts.GetText(key, category);
      for (const Forbidden& word : ForbiddenWords()) {
        if (std::string(word.language) != language) continue;
        EXPECT_FALSE(std::regex_search(text, word.pattern))
            << language << " " << category << "/" << key << " \"" << text << "\": use " << word.use;
      }
    }
  }
}

// Both places that show the maximum level, the price buttons and the hire
// button, say it with the same words.
TEST(TermsTest, TheMaximumLevelHasOneLabel) {
  engine::Resources resources{SHOPFRONT_ASSETS_DIR};
  for (const char* language : {"en", "de"}) {
    engine::Localization texts{resources, language};
    EXPECT_EQ(texts.GetText("SP_MAX", "UI"), texts.GetText("SHOP_MAX_LEVEL", "UI")) << language;
  }
}

// The forbidden words are whole words: the test must not take a term
// inside another word, nor miss one at the start of a text.
TEST(TermsTest, TheForbiddenWordsMatchWholeWordsOnly) {
  struct Case {
    const char* language;
    const char* text;
    bool forbidden;
  };
  const std::vector<Case> cases = {
      {"en", "Employees", true},
      {"en", "Hire an employee", true},
      {"en", "Parking lot", true},
      {"en", "Research", true},
      {"en", "Max level", false},
      {"en", "MAX", true},
      {"en", "Staff", false},
      {"en", "Hire staff", false},
      {"en", "Car park training", false},
      {"de", "Angestellte", true},
      {"de", "Forschung: Obststand", true},
      {"de", "VIP-Autos zahlen", true},
      {"de", "VIP-Kunden zahlen", false},
      {"de", "Optionen", true},
      {"de", "Bau den Supermarkt", true},
      {"de", "Baue den Supermarkt", false},
      {"de", "Schau ein Video", true},
      {"de", "Video ansehen: x2", false},
      {"de", "Tippe auf einen Laden.", false},
      {"de", "Lange Schlangen? Tipp auf eine Kasse.", true},
      {"de", "Max. Stufe", false},
  };
  for (const Case& c : cases) {
    bool matched = false;
    for (const Forbidden& word : ForbiddenWords()) {
      matched = matched || (std::string(word.language) == c.language && std::regex_search(c.text, word.pattern));
    }
    EXPECT_EQ(matched, c.forbidden) << c.language << " \"" << c.text << "\"";
  }
}

}  // namespace
