/*
 * Runs the whole interface in fixed 1/60 s steps and checks how menus open, close, replace and
 * interrupt one another. SetUp builds the UI from the shipped layouts, adds two small menus and
 * lets the main menu settle; the menu tests then show or hide a menu or press its back button, run
 * some frames and read the state. An undisturbed open or close of the first menu takes 0.3 s, 18
 * frames, with a change of phase at 0.1 s. The recorded UI sounds help tell an accepted request
 * from an ignored one.
 */
#include "ui/UISystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/MarketAudioSetup.h"
#include "audio/RecordingAudioBackend.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "ui/LayoutMenu.h"
#include "ui/MainMenu.h"
#include "ui/UiLayouts.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A header-and-blocks menu that notes when it loses focus.
class TestMenu : public ui::LayoutMenu {
 public:
  TestMenu(engine::ui::UiObject& root, engine::Engine& engine, ui::UISystem* uiSystem)
      : LayoutMenu(root, engine.tweens(), uiSystem), _engine(engine) {}
  // Records the time instead of passing the call on to LayoutMenu, so the list gives both how
  // often focus was lost and when.
  void LoseFocus() override { lostFocusAt.push_back(_engine.time()); }
  std::vector<double> lostFocusAt;

 private:
  const engine::Engine& _engine;
};

// The game's interface from the shipped layouts, with sound recorded, and
// two menus: "First" and "Second".
class UISystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio::MarketAudioSetup::Create(engine.scene(), sound,
                                    std::string(SHOPFRONT_ASSETS_DIR) + "/" + audio::MarketAudioSetup::kClipFolder)
        .InitializeSounds();
    uiSystem = &engine.scene().CreateObject("UISystem").AddComponent<ui::UISystem>();
    // The layouts are loaded with a pointer to the widgets' readers, so the widgets must exist
    // first. Moving the unique_ptr into Build hands over ownership without moving the object, so
    // the move leaves that pointer valid.
    auto widgets = std::make_unique<ui::MarketWidgets>(ui::MarketWidgets::ServicesFor(engine));
    ui::UiLayouts layouts = ui::UiLayouts::LoadAll(engine.resources(), &widgets->readers());
    uiSystem->Build(std::move(layouts), std::move(widgets), nullptr, {});
    uiSystem->Initialize();
    first = &AddMenu("First", false);
    second = &AddMenu("Second", true);
    uiSystem->ShowMainMenu();
    RunFrames(30);  // settled: the main menu shown, the frame closed
    sound.calls.clear();
  }

  // Without blocks a menu's animation is its header's alone, exactly its
  // duration; blocks add their stagger.
  TestMenu& AddMenu(const std::string& name, bool withBlocks) {
    engine::ui::UiObject& root = uiSystem->canvas().root().FindDescendant("MenusContainer")->CreateChild(name);
    root.CreateChild("Header");
    engine::ui::UiObject& blocks = root.CreateChild("Blocks");
    if (withBlocks) {
      blocks.CreateChild("A").rect.anchoredPosition.y = 400;
      blocks.CreateChild("B").rect.anchoredPosition.y = 600;
    }
    root.CreateChild("Back").AddComponent<engine::ui::UiButton>();
    auto menu = std::make_unique<TestMenu>(root, engine, uiSystem);
    return static_cast<TestMenu&>(uiSystem->AddMenu(std::move(menu)));
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine.Tick(kFrame);
      now = engine.time();
    }
  }
  // The UI sounds started, in order (the music is left out).
  std::vector<std::string> UiSounds() const {
    std::vector<std::string> clips = sound.PlayedClips();
    // With position 0, rfind can match at the start alone, which makes this a prefix test:
    // "ui_open_popup" stays, while a name with "ui_" further in is dropped.
    std::erase_if(clips, [](const std::string& clip) { return clip.rfind("ui_", 0) != 0; });
    return clips;
  }
  bool FrameShown() const { return uiSystem->background().IsBackgroundShown(); }
  // No single state is enough: while opening, a menu is active, visible and subscribed before its
  // animation ends, and while closing, its root stays on after it has stopped being visible.
  static bool IsOpen(const ui::MarketMenu& menu) {
    return menu.root().activeSelf() && menu.IsVisible() && menu.IsSubscribedToEvents() && !menu.IsTransitioning();
  }
  static void PressBack(ui::MarketMenu& menu) { menu.BackButton->onClick.Emit(); }

  // Declared before the engine so that it is still there when the engine and the audio objects in
  // its scene are destroyed.
  audio::RecordingAudioBackend sound;
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .clock = &clock}};
  ui::UISystem* uiSystem = nullptr;
  TestMenu* first = nullptr;
  TestMenu* second = nullptr;
  double now = 0;
};

TEST_F(UISystemTest, OpeningWaitsATenthThenAnimatesForTwoTenths) {
  // The first menu is used because it has no blocks: its animation is exactly 0.2 s, which puts
  // the end at frame 18, 6 waiting and 12 animating.
  const double start = now;
  uiSystem->ShowMenu(*first);
  EXPECT_EQ(UiSounds(), std::vector<std::string>{"ui_open_popup"});
  EXPECT_EQ(uiSystem->CurrentMenu(), first);
  EXPECT_TRUE(uiSystem->IsMenuTransitioning());
  EXPECT_TRUE(uiSystem->HasMenuVisible()) << "before its animation has begun";
  EXPECT_TRUE(FrameShown());
  RunFrames(5);  // 0.083 s: still waiting
  EXPECT_FALSE(first->root().activeSelf());
  EXPECT_FALSE(first->IsSubscribedToEvents());
  RunFrames(1);  // 0.1 s: on, subscribed, animating
  EXPECT_NEAR(now - start, 0.1, 1e-4);
  EXPECT_TRUE(first->root().activeSelf());
  EXPECT_TRUE(first->IsSubscribedToEvents());
  EXPECT_TRUE(uiSystem->IsMenuTransitioning());
  RunFrames(1);
  EXPECT_TRUE(first->IsVisible());
  RunFrames(10);  // 0.283 s
  EXPECT_TRUE(uiSystem->IsMenuTransitioning());
  RunFrames(1);  // 0.3 s: open
  EXPECT_FALSE(uiSystem->IsMenuTransitioning());
  EXPECT_TRUE(IsOpen(*first));
  EXPECT_FALSE(uiSystem->mainMenu().root().activeSelf()) << "the bottom bar makes way";
}

TEST_F(UISystemTest, ClosingHidesTheFrameAtATenthAndLosesFocusAfterTheFramesTransition) {
  uiSystem->ShowMenu(*first);
  RunFrames(18);
  ASSERT_TRUE(IsOpen(*first));
  const double start = now;
  PressBack(*first);
  EXPECT_EQ(UiSounds(), (std::vector<std::string>{"ui_open_popup", "ui_close_popup"}));
  EXPECT_FALSE(first->IsSubscribedToEvents()) << "at once";
  EXPECT_TRUE(uiSystem->IsMenuTransitioning());
  RunFrames(5);
  EXPECT_TRUE(FrameShown());
  RunFrames(1);  // 0.1 s: the frame closes, the bottom bar comes back (from the next frame)
  EXPECT_FALSE(FrameShown());
  RunFrames(1);
  EXPECT_TRUE(uiSystem->mainMenu().root().activeSelf());
  RunFrames(10);  // 0.283 s: the menu's own hide is over, it is still on
  EXPECT_FALSE(first->IsVisible());
  EXPECT_TRUE(first->root().activeSelf());
  EXPECT_TRUE(first->lostFocusAt.empty());
  RunFrames(1);  // 0.1 + the frame's 0.2 s
  ASSERT_EQ(first->lostFocusAt.size(), 1u);
  // The expected time follows TransitionDuration, but the frame counts above assume 0.2 s, 18
  // frames in all, so a new duration means new counts too.
  EXPECT_NEAR(first->lostFocusAt[0] - start, 0.1 + uiSystem->background().TransitionDuration, 1e-4);
  EXPECT_FALSE(first->root().activeSelf());
  EXPECT_EQ(uiSystem->CurrentMenu(), nullptr);
  EXPECT_FALSE(uiSystem->IsMenuTransitioning());
  EXPECT_FALSE(uiSystem->HasMenuVisible());
}

// A show that arrives while a hide runs, at its start, in the middle, and
// in its last frame, for the menu closing and for another one.
TEST_F(UISystemTest, AMenuShownWhileAnotherHidesEndsUpOpenAndWorking) {
  struct Case {
    int framesIntoHide;
    bool sameMenu;
  };
  // A hide lasts 18 frames, so 17 is the last frame before it completes. Each pass ends with the
  // menu closed and the bottom bar back, which is the starting state the next one needs.
  for (const Case c : {Case{1, false}, Case{8, false}, Case{17, false}, Case{1, true}, Case{8, true}, Case{17, true}}) {
    SCOPED_TRACE(testing::Message() << c.framesIntoHide << " frames into the hide, same menu: " << c.sameMenu);
    uiSystem->ShowMenu(*first);
    RunFrames(18);
    ASSERT_TRUE(IsOpen(*first));
    uiSystem->HideCurrentMenu();
    RunFrames(c.framesIntoHide);
    TestMenu& shown = c.sameMenu ? *first : *second;
    uiSystem->ShowMenu(shown);
    RunFrames(40);
    EXPECT_EQ(uiSystem->CurrentMenu(), &shown);
    EXPECT_TRUE(IsOpen(shown));
    EXPECT_FALSE(uiSystem->IsMenuTransitioning());
    EXPECT_TRUE(FrameShown());
    // An uninterrupted hide closes the frame and brings the bottom bar back; these checks catch a
    // leftover step of it acting on the newly shown menu.
    EXPECT_TRUE(uiSystem->canvas().Find("MenusBackground")->activeSelf());
    EXPECT_FALSE(uiSystem->mainMenu().root().activeSelf());
    if (!c.sameMenu) {
      EXPECT_FALSE(first->root().activeSelf());
      EXPECT_FALSE(first->IsVisible());
    }
    // And its back button still closes it.
    PressBack(shown);
    RunFrames(40);
    EXPECT_EQ(uiSystem->CurrentMenu(), nullptr);
    EXPECT_FALSE(shown.root().activeSelf());
    EXPECT_FALSE(FrameShown());
    EXPECT_TRUE(uiSystem->mainMenu().root().activeSelf());
  }
}

TEST_F(UISystemTest, TheBackButtonDuringATransitionDoesNothingAndPlaysNothing) {
  uiSystem->ShowMenu(*first);
  // 8 frames, 0.133 s, fall inside the animation, after the 0.1 s wait. With the 10 below, the
  // opening still ends on frame 18, so the ignored requests cost no time.
  RunFrames(8);  // opening
  PressBack(*first);
  uiSystem->HideCurrentMenu();
  EXPECT_EQ(UiSounds(), std::vector<std::string>{"ui_open_popup"});
  RunFrames(10);
  EXPECT_TRUE(IsOpen(*first));
  PressBack(*first);
  RunFrames(3);  // closing
  PressBack(*first);
  uiSystem->HideCurrentMenu();
  EXPECT_EQ(UiSounds(), (std::vector<std::string>{"ui_open_popup", "ui_close_popup"}));
  // 3 + 20 frames pass the 18 a close takes. A second accepted close would show up as another
  // sound or another LoseFocus.
  RunFrames(20);
  EXPECT_EQ(uiSystem->CurrentMenu(), nullptr);
  EXPECT_EQ(first->lostFocusAt.size(), 1u);
}

TEST_F(UISystemTest, ClosingAMenuThatIsNotOpenDoesNothing) {
  uiSystem->HideMenu(*first);
  EXPECT_TRUE(UiSounds().empty());
  EXPECT_FALSE(uiSystem->IsMenuTransitioning());
}

TEST_F(UISystemTest, AnotherMenuReplacesTheOpenOneAndItsBackButtonBringsTheBottomBarBack) {
  uiSystem->ShowMenu(*first);
  RunFrames(18);
  // Replacing plays no close sound: the list at the end holds one opening for each ShowMenu and a
  // single close, from the back button.
  uiSystem->ShowMenu(*second);
  EXPECT_EQ(uiSystem->CurrentMenu(), second);
  EXPECT_FALSE(first->IsSubscribedToEvents());
  RunFrames(30);
  EXPECT_TRUE(IsOpen(*second));
  EXPECT_FALSE(first->IsVisible());
  EXPECT_TRUE(first->lostFocusAt.empty()) << "a replaced menu gets no LoseFocus";
  EXPECT_FALSE(uiSystem->IsMenuTransitioning());
  PressBack(*second);
  RunFrames(30);
  EXPECT_EQ(uiSystem->CurrentMenu(), nullptr);
  EXPECT_TRUE(uiSystem->mainMenu().root().activeSelf());
  EXPECT_EQ(UiSounds(), (std::vector<std::string>{"ui_open_popup", "ui_open_popup", "ui_close_popup"}));
}

TEST_F(UISystemTest, ReopeningAMenuBringsItsPartsBackToTheirPlaces) {
  // Shadows the fixture's first with second, the menu that has blocks, so that a block's place can
  // be checked as well as the header's.
  TestMenu* first = second;
  engine::ui::UiObject& header = *first->root().Find("Header");
  engine::ui::UiObject& blockA = *first->root().Find("Blocks/A");
  // Three rounds let a leftover offset add up: a block that came back 100 too low each time would
  // stand at 500, then 600, instead of 400.
  for (int round = 0; round < 3; ++round) {
    uiSystem->ShowMenu(*first);
    RunFrames(30);
    EXPECT_NEAR(header.rect.anchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(blockA.rect.anchoredPosition.y, 400.0f, 1e-3f);
    uiSystem->ShowMenu(*first);  // the same shop selected again: hides and shows
    RunFrames(40);
    EXPECT_NEAR(header.rect.anchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(blockA.rect.anchoredPosition.y, 400.0f, 1e-3f);
    EXPECT_TRUE(IsOpen(*first));
    PressBack(*first);
    RunFrames(30);
  }
}

TEST_F(UISystemTest, TheFreeGemsOfferStaysHiddenWithoutAVideoService) {
  // Nothing is opened or pressed here, so this is the state SetUp leaves once the main menu has
  // settled.
  EXPECT_FALSE(uiSystem->canvas().Find("FreeGems")->activeSelf());
}

}  // namespace
