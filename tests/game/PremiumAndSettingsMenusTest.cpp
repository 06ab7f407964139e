// The premium upgrades, the settings and the bar's boost timer in a game
// started from the shipped assets, without a window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/AudioSystem.h"
#include "audio/RecordingAudioBackend.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/CheckboxButton.h"
#include "ui/EpicResearchWidget.h"
#include "ui/MainMenu.h"
#include "ui/MarketButton.h"
#include "ui/PremiumResearchesMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/UISystem.h"

namespace {

using Category = audio::AudioSystem::ECategory;
constexpr glm::vec4 kWhite{1.0f};

// Drives the menus of a complete game, with a recording backend in place of real sound. The
// helpers reach the interface and the market through the static instances, so they are valid only
// after Start and refer to the game started last. Tests set gems, money or the clock directly and
// run a frame before they look, because the interface follows these values frame by frame.
class PremiumAndSettingsMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataFolder = std::filesystem::temp_directory_path() /
                 ("shopfront_menus_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
  }
  void TearDown() override {
    // The engine is destroyed while its folder still exists.
    platform.reset();
    std::filesystem::remove_all(dataFolder);
  }

  // `language` empty: the one the player chose before, else the device's.
  game::GamePlaySytem& Start(const std::string& language = "en") {
    // The old game ends before the new one is built, so a second Start acts as a restart over the
    // same folder. References taken from the earlier game, such as rows and buttons, dangle after
    // this.
    platform.reset();
    platform = std::make_unique<engine::Engine>(engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR,
                                                                     .dataFolder = dataFolder.string(),
                                                                     .version = "2.3.4",
                                                                     .clock = &clock,
                                                                     .language = language});
    game::GamePlaySytem& root = game::GameScene::Load(*platform, sound, {{540, 960}, 0, 0});
    // Forty frames are 0.67 s.
    RunFrames(40);  // past the intro
    return root;
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) platform->Tick(1.0f / 60);
  }

  ui::UISystem& Ui() const { return *ui::UISystem::instance; }
  economy::MarketView& Market() const { return *game::GamePlaySytem::instance->marketSystem->View(); }
  ui::PremiumResearchesMenu& Premium() const { return *Ui().premiumResearchesMenu(); }
  ui::SettingsMenu& Settings() const { return *Ui().settingsMenu(); }

  ui::EpicResearchWidget& Row(const std::string& id) const {
    const auto& rows = Premium().widgets();
    auto it = std::find_if(rows.begin(), rows.end(), [&](auto* row) { return row->model().id == id; });
    // Throwing makes a misspelt id fail the test with its name instead of dereferencing the end
    // iterator.
    if (it == rows.end()) throw std::runtime_error("no row " + id);
    return **it;
  }
  // The path is relative to the row and has to lead to an object with a UiText, since the result
  // is dereferenced directly.
  static std::string Text(ui::EpicResearchWidget& row, const char* path) {
    return row.object().Find(path)->GetComponent<engine::ui::UiText>()->text;
  }
  static glm::vec4 Colour(ui::EpicResearchWidget& row, const char* path) {
    return row.object().Find(path)->GetComponent<engine::ui::UiText>()->color;
  }
  std::string Label(const std::string& path) const {
    return Ui().canvas().Find(path)->GetComponent<engine::ui::UiText>()->text;
  }
  // Reads the file and not the game in memory, so it shows what was really written. It can be used
  // only after a save; parsing throws on a missing file.
  nlohmann::json SavedGame() const {
    std::ifstream in(dataFolder / "SaveSave.bytes");
    return nlohmann::json::parse(in);
  }
  // Emits the click directly, past the pointer input and past whether the button is enabled or
  // even visible. The frame after it lets the interface catch up; TapOn takes the whole way a
  // finger does.
  void Tap(ui::MarketButton& button) {
    button.onClick.Emit();
    RunFrames(1);
  }
  // A quick tap through the interface's pointer input, down and up within
  // one frame, where the player sees `target`.
  void TapOn(const engine::ui::UiObject& target) {
    const glm::vec4 bounds = target.ScreenBounds();
    // The bounds hold a corner in x and y and the size in z and w, so the centre is the corner
    // plus half the size.
    const glm::vec2 centre(bounds.x + bounds.z / 2, bounds.y + bounds.w / 2);
    Ui().module().PointerDown(1, centre, platform->time());
    Ui().module().PointerUp(1, centre, platform->time());
    RunFrames(1);
  }

  std::filesystem::path dataFolder;
  // The clock and the sound backend stand before platform so that they are destroyed after it; the
  // engine and its game use both to the end.
  engine::ManualClock clock{1'700'000'000};
  audio::RecordingAudioBackend sound;
  std::unique_ptr<engine::Engine> platform;
};

TEST_F(PremiumAndSettingsMenusTest, TheBarsButtonsOpenTheirMenus) {
  Start();
  // Each pair holds a button's name under Buttons and the name of the root object of the menu it
  // opens. For the first two these differ.
  for (const auto& [button, menu] : {std::pair{"Premium", "PremiumResearchesMenu"},
                                     {"Settings", "SettingsMenu"},
                                     {"OfficeManagerMenu", "OfficeManagerMenu"},
                                     {"CheckoutsMenu", "CheckoutsMenu"}}) {
    auto* click = Ui().canvas().Find(std::string("Buttons/") + button)->GetComponent<engine::ui::UiButton>();
    ASSERT_NE(click, nullptr) << button;
    EXPECT_TRUE(click->interactable) << button << " must not be greyed out: its menu exists";
    click->onClick.Emit();
    RunFrames(30);
    ASSERT_NE(Ui().CurrentMenu(), nullptr) << button;
    EXPECT_EQ(Ui().CurrentMenu()->root().name, menu);
    // Closed before the next round, so that a menu left open cannot pass for the one the next
    // button should open.
    Ui().HideCurrentMenu();
    RunFrames(30);
  }
}

TEST_F(PremiumAndSettingsMenusTest, EachRowIsFilledFromItsRecord) {
  Start();
  struct Case {
    const char* id;
    const char* title;
    const char* description;
    const char* price;
    const char* icon;
  } cases[] = {
      {"COMPULSIVE_CLIENTS", "Eager customers", "Customers walk 20% faster", "40", "icon_research_clients"},
      {"ROBOTIC_ASSISTANCE", "Robotic assistance", "Cashiers serve 20% faster", "60", "icon_research_checkout"},
      {"TAX_REDUCTIONS", "Tax reductions", "All earnings grow by 50%", "150", "icon_research_tax"},
      {"PRIME_TIME", "Prime time", "Video boosts last 20 minutes longer", "120", "icon_research_marketing"},
  };
  // Seven rows in all, of which the table checks four.
  EXPECT_EQ(Premium().widgets().size(), 7u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ui::EpicResearchWidget& row = Row(c.id);
    EXPECT_EQ(Text(row, "Title"), c.title);
    EXPECT_EQ(Text(row, "Description"), c.description);
    EXPECT_EQ(Text(row, "Upgrade/Normal/Content/Price"), c.price);
    EXPECT_EQ(Text(row, "Upgrade/Normal/Caption"), "Buy");  // bought once: not a level
    EXPECT_EQ(row.object().Find("Tile/Icon")->GetComponent<engine::ui::UiImage>()->sprite, c.icon);
    EXPECT_FALSE(row.isComplete());
  }
}

// The row follows the gems every frame, whether the menu was reopened or
// not, and a tap short of the price takes nothing.
TEST_F(PremiumAndSettingsMenusTest, AffordabilityFollowsTheGemsEveryFrameAndHoldsAtExactlyThePrice) {
  Start();
  Ui().ShowPreminumResearchMenu();
  RunFrames(30);
  ui::EpicResearchWidget& row = Row("ROBOTIC_ASSISTANCE");  // 60 gems
  ui::MarketButton& buy = *row.upgradeButton();

  // One gem short of the price.
  Market().gems = 59;
  RunFrames(1);
  EXPECT_FALSE(buy.interactable());
  EXPECT_EQ(Colour(row, "Title"), ui::EpicResearchWidget::kTitleColor);
  // Caption and price have to share a colour, whichever it is; the next check only rules out
  // white.
  EXPECT_EQ(Colour(row, "Upgrade/Normal/Caption"), Colour(row, "Upgrade/Normal/Content/Price"));
  EXPECT_NE(Colour(row, "Upgrade/Normal/Caption"), kWhite) << "dark on the grey of an unaffordable button";
  // Called directly, past the disabled button, so that the purchase's own check of the gems is
  // tested. Gems, row and stored flag all have to stay as they were.
  row.BuyInGame();
  EXPECT_EQ(Market().gems, 59);
  EXPECT_FALSE(row.isComplete());
  EXPECT_EQ(platform->settings().GetInt("CheckoutSpeed"), 0);

  // Exactly the price is enough: a comparison that asked for more than 60 would fail here.
  Market().gems = 60;
  RunFrames(1);
  EXPECT_TRUE(buy.interactable());
  EXPECT_EQ(Colour(row, "Title"), ui::EpicResearchWidget::kAffordableTitleColor);
  EXPECT_EQ(Colour(row, "Upgrade/Normal/Caption"), kWhite);
  EXPECT_EQ(Colour(row, "Upgrade/Normal/Content/Price"), kWhite);

  Market().gems = 10;
  RunFrames(1);
  EXPECT_FALSE(buy.interactable()) << "the gems went down while the menu stayed open";
}

// Bought with exactly its price: 0 gems, the row done, the flag kept, the
// game saved, the income raised - and all of it still so after a restart.
TEST_F(PremiumAndSettingsMenusTest, BuyingWithExactlyThePriceLeavesNoGemsAndSurvivesARestart) {
  game::GamePlaySytem& root = Start();
  Ui().ShowPreminumResearchMenu();
  RunFrames(30);
  // The price of this research, so that the purchase ends at zero and not below.
  Market().gems = 150;
  RunFrames(1);
  ui::EpicResearchWidget& row = Row("TAX_REDUCTIONS");
  Tap(*row.upgradeButton());

  EXPECT_EQ(Market().gems, 0);
  EXPECT_TRUE(row.isComplete());
  // The finished row swaps its button for the Complete object.
  EXPECT_TRUE(row.object().Find("Complete")->activeSelf());
  EXPECT_FALSE(row.upgradeButton()->object().activeSelf());
  EXPECT_EQ(platform->settings().GetInt("CityEarning"), 1);
  EXPECT_FLOAT_EQ(root.increaseCityEarning(), 0.5f);
  EXPECT_EQ(SavedGame()["gems"], 0) << "the purchase saves at once";
  // 100 x (1 + 0.5) = 150: the raised value reaches what customers pay.
  EXPECT_DOUBLE_EQ(game::MarketSystem::CheckoutAmount(100, root.increaseCityEarning(), 0), 150);

  Market().gems = 1000;
  // The button is hidden by now, but the click is emitted all the same, so the row itself has to
  // refuse a second purchase although the gems would cover it.
  Tap(*row.upgradeButton());
  EXPECT_EQ(Market().gems, 1000) << "a research is bought once";

  game::GamePlaySytem& again = Start();
  // The 1000 gems were set after the purchase had saved, so the restart reads back the 0 from the
  // file. That also shows that the refused second tap saved nothing.
  EXPECT_EQ(Market().gems, 0);
  EXPECT_FLOAT_EQ(again.increaseCityEarning(), 0.5f);
  EXPECT_TRUE(Row("TAX_REDUCTIONS").isComplete());
  EXPECT_FALSE(Row("PRIME_TIME").isComplete());
}

// A tap short of the price is answered: the button shakes and says why, in
// the player's language, and takes nothing; it settles back where it was.
TEST_F(PremiumAndSettingsMenusTest, ATapShortOfGemsShakesTheButtonAndSaysNotEnoughGems) {
  for (const auto& [language, words] : {std::pair{"en", "Not enough gems"}, {"de", "Nicht genug Edelsteine"}}) {
    SCOPED_TRACE(language);
    // The game has to end before its folder is removed.
    platform.reset();
    std::filesystem::remove_all(dataFolder);  // a new player each time
    std::filesystem::create_directories(dataFolder);
    Start(language);
    Ui().ShowPreminumResearchMenu();
    RunFrames(30);
    // One gem short, the closest case that must still be refused.
    Market().gems = 39;
    RunFrames(1);
    ui::EpicResearchWidget& row = Row("COMPULSIVE_CLIENTS");  // 40 gems
    engine::ui::UiObject& button = row.upgradeButton()->object();
    engine::ui::UiObject& refused = *row.refusedObject();
    // Taken before the tap, as the shake moves this very value and has to bring it back.
    const float restingX = button.rect.anchoredPosition.x;
    ASSERT_FALSE(refused.activeSelf());

    // Goes through the pointer input, because the refusal has to work for a real touch on a button
    // that is greyed out.
    TapOn(button);
    // Active in the hierarchy, not just by itself: a hidden parent would keep the words from the
    // player.
    EXPECT_TRUE(refused.activeInHierarchy());
    EXPECT_EQ(Text(row, "Upgrade/Refused/Label"), words);
    // A running tween is looked up by the address of the value it moves.
    EXPECT_TRUE(platform->tweens().IsTweening(&button.rect.anchoredPosition)) << "the shake runs";
    float widest = 0;
    // Looks at every frame for half a second and keeps the widest swing, since a single frame
    // could catch the button as it passes its resting place. The shake has to be over by the end
    // of the loop, where the position is compared with the resting one.
    for (int i = 0; i < 30; ++i) {
      RunFrames(1);
      widest = std::max(widest, std::abs(button.rect.anchoredPosition.x - restingX));
    }
    EXPECT_GT(widest, 10.0f) << "a shake a player sees";
    EXPECT_FLOAT_EQ(button.rect.anchoredPosition.x, restingX);
    EXPECT_EQ(Market().gems, 39);
    EXPECT_FALSE(row.isComplete());
    EXPECT_EQ(platform->settings().GetInt("ClientSpeed"), 0);
    // With the frames before, about two seconds have passed since the tap.
    RunFrames(90);
    EXPECT_FALSE(refused.activeSelf()) << "the words go after a moment";

    // With the gems there, the same tap buys and says nothing.
    Market().gems = 40;
    // The row needs a frame to notice the gems and enable its button before the tap.
    RunFrames(1);
    TapOn(button);
    EXPECT_TRUE(row.isComplete());
    EXPECT_EQ(Market().gems, 0);
    EXPECT_FALSE(refused.activeSelf());
  }
}

TEST_F(PremiumAndSettingsMenusTest, TheSettingsShowTheVersionAndTheSwitchesReachTheSoundAndPersist) {
  game::GamePlaySytem& root = Start();
  Ui().ShowSettingMenu();
  RunFrames(30);
  // The number comes from the engine's configuration in Start; the label puts the "v" in front.
  EXPECT_EQ(Settings().versionLabel().text, "v2.3.4");
  EXPECT_TRUE(Settings().musicCheckbox().isSelected());
  EXPECT_TRUE(Settings().sfxCheckbox().isSelected());

  Settings().OnMusicCheckboxClick();
  // The checkbox shows sound on, so a muted category goes with an unselected box.
  EXPECT_TRUE(root.audioSystem()->IsMute(Category::Music));
  EXPECT_FALSE(Settings().musicCheckbox().isSelected());
  Settings().OnSfxCheckboxClick();
  EXPECT_TRUE(root.audioSystem()->IsMute(Category::Fx)) << "every category but the music shares the switch";
  EXPECT_TRUE(root.audioSystem()->IsMute(Category::Ui));
  EXPECT_FALSE(Settings().sfxCheckbox().isSelected());

  // Both switches were turned off above; the new game has to read them back from the data folder
  // before the menu is opened.
  game::GamePlaySytem& again = Start();
  EXPECT_TRUE(again.audioSystem()->IsMute(Category::Music));
  EXPECT_TRUE(again.audioSystem()->IsMute(Category::Fx));
  Ui().ShowSettingMenu();
  RunFrames(30);
  EXPECT_FALSE(Settings().musicCheckbox().isSelected());
  EXPECT_FALSE(Settings().sfxCheckbox().isSelected());
  // Switching back on after a restart shows that the loaded state can still be toggled.
  Settings().OnMusicCheckboxClick();
  EXPECT_FALSE(again.audioSystem()->IsMute(Category::Music));
  EXPECT_TRUE(Settings().musicCheckbox().isSelected());
}

// A tap on "Deutsch" rewrites what is on screen at once, numbers too, and
// the next start without a language given opens in German.
TEST_F(PremiumAndSettingsMenusTest, SwitchingTheLanguageRelabelsTheInterfaceAndPersists) {
  Start();
  Ui().ShowSettingMenu();
  RunFrames(30);
  // Large enough to need a thousands separator, which is what differs between the languages:
  // German writes 1.200.
  Market().money = 1200;
  RunFrames(30);  // the money counter has rolled to it
  EXPECT_EQ(Label("SettingsMenu/Header/Title"), "Settings");
  EXPECT_EQ(Label("Buttons/OfficeManagerMenu/Label"), "Office");

  Settings().OnLanguageClick("de");
  RunFrames(1);
  EXPECT_EQ(Label("SettingsMenu/Header/Title"), "Einstellungen");
  EXPECT_EQ(Label("SettingsMenu/Blocks/Options/Music/Label"), "Musik");
  EXPECT_EQ(Label("Buttons/OfficeManagerMenu/Label"), "Büro");
  EXPECT_EQ(Label("Money"), "1.200");
  // The premium menu was never opened in this test, so its rows have to be rewritten while out of
  // sight too.
  EXPECT_EQ(Text(Row("TAX_REDUCTIONS"), "Title"), "Steuersenkung");
  EXPECT_EQ(Text(Row("TAX_REDUCTIONS"), "Upgrade/Normal/Caption"), "Kaufen");
  EXPECT_EQ(platform->settings().GetString(engine::Engine::kLanguageKey), "de");

  // No language is given, so the choice stored above decides. Start's default of "en" would hide a
  // choice that was not kept.
  Start("");
  EXPECT_EQ(platform->localization().language(), "de");
  EXPECT_EQ(Label("Buttons/OfficeManagerMenu/Label"), "Büro");
}

// The bar's timer and the doubled earnings switch together.
TEST_F(PremiumAndSettingsMenusTest, TheBoostTimerShowsTwoUnitsAndSwitchesTheDoubledEarnings) {
  game::GamePlaySytem& root = Start();
  // The names read the other way round from what is shown: MultiplierMarkerInactive is visible
  // while the boost runs, MultiplierMarkerActive while none does.
  engine::ui::UiObject& running = *Ui().canvas().Find("MultiplierMarkerInactive");
  engine::ui::UiObject& offer = *Ui().canvas().Find("MultiplierMarkerActive");
  EXPECT_FALSE(running.activeSelf());
  EXPECT_TRUE(offer.activeSelf());
  EXPECT_EQ(root.doubleMoney(), 0.0f);

  // The field holds the moment the boost ends, not the time left. 3725 s are 1 h, 2 min and 5 s;
  // the label shows the two largest units and drops the seconds.
  Market().finishVideoPowerUpTimer = root.serverTimer()->GetServerTimestamp() + 3725;
  RunFrames(1);
  EXPECT_TRUE(running.activeSelf());
  EXPECT_FALSE(offer.activeSelf());
  EXPECT_EQ(Label("MultiplierTimeLeft"), "1h 2min");
  // This is the share added to the earnings, so 1 doubles them and 0 leaves them as they are.
  EXPECT_EQ(root.doubleMoney(), 1.0f);

  // Lands exactly on the end: with no time left the boost already counts as over, and the markers
  // and the earnings have to change in the same frame.
  clock.Advance(3725);
  RunFrames(1);
  EXPECT_FALSE(running.activeSelf());
  EXPECT_TRUE(offer.activeSelf());
  EXPECT_EQ(root.doubleMoney(), 0.0f) << "in the frame the boost ends";
}

}  // namespace
