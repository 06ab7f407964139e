#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/SaveSystem.h"
#include "engine/Component.h"
#include "engine/SequenceHandle.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "input/FilteredInputModule.h"
#include "ui/MarketWidgets.h"
#include "ui/MenusBackgroundController.h"
#include "ui/PremiumResearchesMenu.h"
#include "ui/RollingAmount.h"
#include "ui/SettingsMenu.h"
#include "ui/UiLayouts.h"

namespace agents {
class CarVipSystem;
class ParkingVisualModel;
struct VipReward;
}  // namespace agents
namespace economy {
class GeneratorModel;
class MarketView;
}  // namespace economy
namespace input {
class SelectSystem;
}
namespace services {
class AdsControl;
class RewardedVideoProvider;
}  // namespace services
namespace engine::ui {
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

class CheckoutsMenu;
class CoinFlights;
class FreeGemsPopup;
class MainMenu;
class MarketGuide;
class MarketMenu;
class MultiplyEarningsMenu;
class OfficeManagerMenu;
class ParkingMenu;
class PopUpSystem;
class SellingPointMenu;
class WatchVipVideoPopup;
class WelcomeBackMenu;

// The UI root: the game's canvas with the top bar, the bottom bar (the main
// menu), the menu frame and every menu. It opens and closes menus one at a
// time with animated transitions over the market, and keeps the top bar's
// money, profit per minute and gems current every frame.
//
// Its update (the first group of the frame) hands the frame's pointer input
// to the interface and lays it out; the game root calls Tick for the labels.
//
// A menu is a layout file in assets/ui/ plus a class deriving from
// MarketMenu (LayoutMenu for the usual header-and-blocks menu); AddMenu
// takes it over, ShowMenu opens it (a world tap, a bar button or the game
// root asks), its back button or HideCurrentMenu closes it.
class UISystem : public engine::Component {
 public:
  static UISystem* instance;
  static constexpr const char* kLayout = "game";
  using Theme = MenusBackgroundController::Theme;

  struct Screen {
    glm::vec2 size{engine::ui::UiCanvas::kReferenceResolution};
    float safeTop = 0.0f, safeBottom = 0.0f;  // screen pixels
  };

  UISystem();
  ~UISystem() override;

  // Builds the canvas from the layout "game" and the market it shows.
  // Throws core::ContentError when the layout lacks a part.
  // `widgets` are what the layouts were read with; the system keeps them
  // for the menus it builds later.
  void Build(UiLayouts layouts, std::unique_ptr<MarketWidgets> widgets, economy::MarketView* market, Screen screen);
  // The start-up steps of the UI, once, after Build.
  void Initialize();
  // The labels and the main menu; called by the game root every frame.
  void Tick(float deltaTime);
  // Pointer input, the widgets' updates and the layout.
  void Update(float deltaTime) override;
  // The window changed size or safe area.
  void SetScreen(Screen screen);
  // The screen-pixel height from the top down to the top bar's lower edge
  // (the notch included); 0 without a top bar.
  float TopBarBottom();

  // Menus, by their object's name.
  MarketMenu& AddMenu(std::unique_ptr<MarketMenu> menu);
  // The layout assets/ui/<layout>.json over the whole interface (hints, the
  // video); throws core::ContentError when the assets lack it.
  engine::ui::UiObject& AddOverlay(const std::string& layout);
  // A LayoutMenu from assets/ui/<layout>.json, put in the menus' container.
  MarketMenu& AddLayoutMenu(const std::string& layout);
  MarketMenu* FindMenu(const std::string& name) const;
  // Opens a menu (a world tap, a button, the game root): see ShowMenu.
  bool ShowMenuNamed(const std::string& name, Theme theme = Theme::Light);

  // The market's menus, each prepared for what it shows, then opened.
  // A menu whose layout is not in the assets is not opened (logged once).
  void ShowSellingPointMenu(economy::GeneratorModel& shop);
  void ShowCashierMenu();
  void ShowParkingMenu(agents::ParkingVisualModel& parking);
  // Always on the Buildings tab.
  void ShowOfficeManagerMenu();
  void ShowPreminumResearchMenu();
  void ShowSettingMenu();
  // A tap on a building of the world opens its menu from here on.
  void ConnectSelection(input::SelectSystem& selection);

  // The rewards. The boost menu; the welcome-back payout (it is already
  // kept in the market's moneyPending when this opens it).
  void ShowMultiplyEarningMenu();
  void ShowComeBackMenu(double oldMoney, double earnedMoney, int timeStamp);
  // The free gems and the menus' videos go through `ads` from here on, and
  // the free-gems button shows.
  void ConnectVideos(services::AdsControl& ads);
  // Our own video, drawn over the whole interface; none when the assets
  // lack its layout.
  std::unique_ptr<services::RewardedVideoProvider> CreateLocalVideo();
  // The VIP car's offer of `reward` for a video; false when the assets
  // have no layout for it.
  bool ShowWatchVipVideoPopup(agents::CarVipSystem& system, const agents::VipReward& reward);
  // A short tip when a reward button is pressed and no video is loaded.
  void ShowVideoUnavailable();
  // The one message about a save that start-up had to keep aside.
  void ShowSaveProblem(const core::SaveSystem::LoadProblem& problem);

  void ShowMenu(MarketMenu& menu, Theme theme = Theme::Light);
  void HideCurrentMenu();
  void HideMenu(MarketMenu& menu, Theme theme = Theme::Light);
  void ShowMainMenu(float duration = 0.2f);
  void HideMainMenu(float duration = 0.2f);

  // Per minute, over the shops built: what the VIP car's reward is sized
  // by. The top bar shows what the checkouts took in the last minute.
  double CalculateProfits() const;
  // A customer has paid at the world point `position` (a lane): coins fly
  // from there to the money counter, unless a menu or a pop-up covers the
  // market or the point is off screen.
  void ShowPaymentCoins(const glm::vec3& position);
  void UpgradeParking();
  // The top bar's gems "+": what the video gives, asked first (the video
  // itself when the assets lack the offer's layout).
  void ShowFreeGemsOffer();
  // The free-gems video: saves, then asks the video service. Its button is
  // hidden while the game has no video service.
  void onVdAddGem();
  void onVdAddGemCB();

  // The phone's back key: closes what lies on top, the video (as its close
  // or skip button), then a pop-up (as its close button), then the menu (as
  // its back button), then a first-run hint (as its close button). False
  // when the market lies open: the key quits then.
  bool CloseTopmost();
  // Names of the menus and pop-ups shown so far, in order, for reports.
  const std::vector<std::string>& menusShown() const { return _menusShown; }

  bool IsMenuTransitioning() const { return _isMenuTransitioning; }
  MarketMenu* CurrentMenu() const { return _currentMenu; }
  bool HasMenuVisible() const;
  // A menu (opening, open or closing), a pop-up or a rewarded video lies
  // over the market: nothing of the world's own should be shown on top.
  bool IsMarketCovered() const;

  // Saves the game (the game root installs it).
  std::function<void()> saveGame;
  // The game root's operation for a premium research id (it installs it).
  std::function<void(const std::string& id)> applyPremiumResearch;
  // The player's language for the rest of the session and the next ones;
  // every localised label and research row is written again.
  void SwitchLanguage(const std::string& code);
  // The game clock and the video boost (the game root installs them).
  std::function<int64_t()> now;
  std::function<void()> addVideoPowerUp;

  engine::ui::UiCanvas& canvas() { return _canvas; }
  const engine::ui::UiCanvas& canvas() const { return _canvas; }
  // The layouts the interface was built from; menus build repeated rows from them.
  const UiLayouts& layouts() const { return *_layouts; }
  engine::ui::UiEventSystem& events() { return _events; }
  input::FilteredInputModule& module() { return _module; }
  MenusBackgroundController& background() { return *_backgroundController; }
  PopUpSystem& popups() { return *_popupSystem; }
  MainMenu& mainMenu() { return *_mainMenu; }
  SellingPointMenu* sellingPointMenu() const { return _sellingPointMenu; }
  CheckoutsMenu* checkoutsMenu() const { return _checkoutsMenu; }
  ParkingMenu* parkingMenu() const { return _parkingMenu; }
  OfficeManagerMenu* officeManagerMenu() const { return _officeManagerMenu; }
  PremiumResearchesMenu* premiumResearchesMenu() const { return _premiumResearchesMenu; }
  SettingsMenu* settingsMenu() const { return _settingsMenu; }
  WelcomeBackMenu* welcomeBackMenu() const { return _welcomeBackMenu; }
  MultiplyEarningsMenu* multiplyEarningsMenu() const { return _multiplyEarningsMenu; }
  engine::ui::UiObject* saveProblemPopup() const { return _saveProblem; }
  CoinFlights& coinFlights() const { return *_coinFlights; }
  WatchVipVideoPopup* watchVipVideoPopup() const { return _watchVipVideoPopup.get(); }
  // The bottleneck chip and the next-goal card; null without a market.
  MarketGuide* guide() const { return _guide.get(); }
  FreeGemsPopup* freeGemsPopup() const { return _freeGemsPopup.get(); }

 private:
  engine::SequenceHandle NewSequence();
  void PlaySound(const char* name);
  void NoteShown(const std::string& name);
  // The local video, when it shows, as its close (or skip) button.
  bool CloseHint();
  bool CloseVideo();
  void Transition(MarketMenu& menu);
  void FinishHide(MarketMenu& menu);
  void StopHide();
  engine::ui::UiObject& Require(const char* path);
  engine::ui::UiText* RequireText(const char* path);
  template <typename Menu>
  Menu* AddMarketMenu();
  bool Missing(const MarketMenu* menu, const char* layout);
  void AddPremiumResearchesMenu();
  void AddSettingsMenu();
  void AddCoinFlights();

  engine::ui::UiCanvas _canvas;
  engine::ui::UiEventSystem _events{_canvas};
  input::FilteredInputModule _module{_events};
  // Before the layouts, which read the widgets' keys through them.
  std::unique_ptr<MarketWidgets> _widgets;
  std::unique_ptr<UiLayouts> _layouts;
  economy::MarketView* _market = nullptr;

  std::unique_ptr<MenusBackgroundController> _backgroundController;
  std::unique_ptr<WatchVipVideoPopup> _watchVipVideoPopup;
  std::unique_ptr<FreeGemsPopup> _freeGemsPopup;
  std::unique_ptr<PopUpSystem> _popupSystem;
  std::unique_ptr<MainMenu> _mainMenu;
  std::map<std::string, std::unique_ptr<MarketMenu>> _menus;
  SellingPointMenu* _sellingPointMenu = nullptr;
  CheckoutsMenu* _checkoutsMenu = nullptr;
  ParkingMenu* _parkingMenu = nullptr;
  OfficeManagerMenu* _officeManagerMenu = nullptr;
  PremiumResearchesMenu* _premiumResearchesMenu = nullptr;
  SettingsMenu* _settingsMenu = nullptr;
  WelcomeBackMenu* _welcomeBackMenu = nullptr;
  MultiplyEarningsMenu* _multiplyEarningsMenu = nullptr;
  services::AdsControl* _ads = nullptr;
  engine::ui::UiObject* _saveProblem = nullptr;
  engine::ui::UiObject* _localVideo = nullptr;
  bool _localVideoWasShown = false;
  std::vector<std::string> _menusShown;
  float _tipTimeLeft = 0;
  std::set<std::string> _missingMenusLogged;
  engine::ui::UiObject* _menusContainer = nullptr;
  engine::ui::UiText* _moneyLabel = nullptr;
  RollingAmount _moneyShown;
  CoinFlights* _coinFlights = nullptr;
  engine::ui::UiText* _moneyUnitLabel = nullptr;
  engine::ui::UiText* _profitsPerMinuteLabel = nullptr;
  engine::ui::UiText* _preminumLabel = nullptr;
  engine::ui::UiObject* _freeGemsButton = nullptr;
  std::unique_ptr<MarketGuide> _guide;

  bool _isMenuTransitioning = false;
  MarketMenu* _currentMenu = nullptr;
  bool _mainMenuShown = false;
  // The menu closing, while its hide runs, and the root's sequences.
  MarketMenu* _hiding = nullptr;
  engine::SequenceHandle _hideSequence, _hideAnimation, _menuSequence, _menuAnimation;
};

}  // namespace ui
