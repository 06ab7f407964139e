/*
 * Builds the game's interface on one canvas and decides which menu, pop-up or video is in front.
 * Build comes first and makes the frame, pop-ups, labels and menus; Initialize then puts them in
 * their closed state, and ConnectVideos hooks the video rewards to them. Each frame Update handles
 * the back key and input, while Tick refreshes the counters and the open parts. Showing and hiding
 * menus share _currentMenu, _hiding, _isMenuTransitioning and the stored sequence handles, which
 * together let a new request finish or cut short an animation still under way.
 */
#include "ui/UISystem.h"

#include "agents/MarketAccess.h"
#include "audio/AudioSystem.h"
#include "core/ContentError.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/ExtensionsUtil.h"
#include "format/TextFormat.h"
#include "input/SelectSystem.h"
#include "services/AdsControl.h"
#include "ui/CheckoutsMenu.h"
#include "ui/CoinFlights.h"
#include "ui/FreeGemsPopup.h"
#include "ui/LayoutMenu.h"
#include "ui/LocalVideoProvider.h"
#include "ui/MainMenu.h"
#include "ui/MarketGuide.h"
#include "ui/MultiplyEarningsMenu.h"
#include "ui/OfficeManagerMenu.h"
#include "ui/ParkingMenu.h"
#include "ui/PopUpSystem.h"
#include "ui/SellingPointMenu.h"
#include "ui/TextLocalize.h"
#include "ui/TutorialController.h"
#include "ui/UIAnimations.h"
#include "ui/UiLayouts.h"
#include "ui/WatchVipVideoPopup.h"
#include "ui/WelcomeBackMenu.h"

namespace ui {
namespace {
// Expanded header heights of the light and dark frames (reference pixels,
// the notch's room included).
constexpr std::array<float, 2> kExpandedHeaderByTheme{460.0f, 540.0f};
// Used both for the offer in the pop-up and for the payment in onVdAddGemCB, so the two amounts
// agree.
constexpr int kFreeGemsReward = 10;
constexpr float kTipSeconds = 2.5f;
constexpr const char* kSaveProblemLayout = "popup_save_problem";
}  // namespace

UISystem* UISystem::instance = nullptr;

UISystem::UISystem() { instance = this; }

UISystem::~UISystem() {
  // The ads control may be gone before this object, so the stored pointer is compared with the
  // live instance before it is used. The receivers removed here hold pointers into this interface.
  if (_ads && services::AdsControl::Instance() == _ads) {
    for (auto state :
         {services::AdsControl::MULTI_EARNING, services::AdsControl::DOUBLE_REWARD, services::AdsControl::AD_GEMS}) {
      _ads->RemoveReceiver(state);
    }
  }
  // A newer UISystem may have taken the place already and must keep it.
  if (instance == this) instance = nullptr;
}

engine::ui::UiObject& UISystem::Require(const char* path) {
  // The first name anywhere in the tree, the rest as a path below it.
  const std::string_view whole(path);
  // "Tip/Text" looks for "Tip" at any depth and then for "Text" below it. Without a slash, the
  // substr up to npos is the whole name and the second lookup is skipped.
  const size_t slash = whole.find('/');
  engine::ui::UiObject* found = _canvas.root().FindDescendant(whole.substr(0, slash));
  if (found && slash != std::string_view::npos) found = found->Find(whole.substr(slash + 1));
  if (!found) {
    throw core::ContentError(std::string("assets/ui/") + kLayout + ".json: object \"" + path +
                             "\" is missing; the game's interface needs it");
  }
  return *found;
}

// Returns a valid pointer or throws, so Tick can write to the labels without testing them.
engine::ui::UiText* UISystem::RequireText(const char* path) {
  engine::ui::UiObject& object = Require(path);
  auto* text = object.GetComponent<engine::ui::UiText>();
  if (!text) {
    throw core::ContentError(std::string("assets/ui/") + kLayout + ".json: object \"" + path + "\" needs a \"text\"");
  }
  return text;
}

// The main layout is instantiated before anything else because the Require calls look their
// objects up in it, and the menus go into the container found there. A missing required object
// throws core::ContentError; menus and pop-ups with a layout of their own are optional and leave a
// null pointer.
void UISystem::Build(UiLayouts layouts, std::unique_ptr<MarketWidgets> widgets, economy::MarketView* market,
                     Screen screen) {
  _widgets = std::move(widgets);
  _layouts = std::make_unique<UiLayouts>(std::move(layouts));
  _market = market;
  _canvas.SetScreen(screen.size, screen.safeTop, screen.safeBottom);
  _layouts->Instantiate(kLayout, _canvas.root());

  MenusBackgroundController::Parts frame;
  frame.header = &Require("Header");
  frame.footer = &Require("Footer");
  frame.menusBackground = &Require("MenusBackground");
  frame.menusContainer = &Require("MenusContainer");
  frame.headerBackground = frame.header->GetComponent<engine::ui::UiImage>();
  frame.footerBackground = frame.footer->GetComponent<engine::ui::UiImage>();
  frame.background = frame.menusBackground->GetComponent<engine::ui::UiImage>();
  _menusContainer = frame.menusContainer;
  _backgroundController = std::make_unique<MenusBackgroundController>(engine().tweens(), frame, kExpandedHeaderByTheme);

  PopUpSystem::Parts popups;
  popups.goTip = &Require("Tip");
  popups.textTip = RequireText("Tip/Text");
  popups.background = &Require("PopupBackground");
  // Made before the pop-up system, which receives the pointer among its parts.
  if (_layouts->Has(WatchVipVideoPopup::kLayout)) {
    engine::ui::UiObject& vipRoot = _layouts->Instantiate(WatchVipVideoPopup::kLayout, _canvas.root());
    vipRoot.SetActive(false);
    _watchVipVideoPopup = std::make_unique<WatchVipVideoPopup>(vipRoot, *this);
    popups.watchVipVideoPopup = _watchVipVideoPopup.get();
  }
  _popupSystem = std::make_unique<PopUpSystem>(popups, engine().localization());
  if (_layouts->Has(FreeGemsPopup::kLayout)) {
    engine::ui::UiObject& gemsRoot = _layouts->Instantiate(FreeGemsPopup::kLayout, _canvas.root());
    gemsRoot.SetActive(false);
    _freeGemsPopup = std::make_unique<FreeGemsPopup>(gemsRoot, *this);
  }

  _moneyLabel = RequireText("Money");
  _moneyUnitLabel = RequireText("MoneyUnit");
  _profitsPerMinuteLabel = RequireText("ProfitPerMinute");
  _preminumLabel = RequireText("Gems");
  AddCoinFlights();
  _freeGemsButton = _canvas.Find("FreeGems");
  // No rewarded-video service yet: the free-gems offer stays off screen
  // rather than pretend to play a video.
  if (_freeGemsButton) _freeGemsButton->SetActive(false);

  _mainMenu = std::make_unique<MainMenu>(Require("MainMenu"), engine().tweens(), this, &engine().localization());
  // These stay null without a market or without their layout, so each later use tests the pointer
  // or goes through Missing.
  _sellingPointMenu = AddMarketMenu<SellingPointMenu>();
  _checkoutsMenu = AddMarketMenu<CheckoutsMenu>();
  _parkingMenu = AddMarketMenu<ParkingMenu>();
  _officeManagerMenu = AddMarketMenu<OfficeManagerMenu>();
  _welcomeBackMenu = AddMarketMenu<WelcomeBackMenu>();
  _multiplyEarningsMenu = AddMarketMenu<MultiplyEarningsMenu>();
  AddPremiumResearchesMenu();
  AddSettingsMenu();
  if (_market) _guide = MarketGuide::Create(*this, engine(), *_market);
  _canvas.Layout();
}

// Over the whole interface but the pop-ups; the coins take no taps and
// land on the counter's coin.
void UISystem::AddCoinFlights() {
  engine::ui::UiObject& layer = Require("Hud").CreateChild("CoinFlights");
  layer.rect.Stretch();
  _coinFlights = &layer.AddComponent<CoinFlights>(Require("MoneyPill/Coin"));
}

// Its rows price in gems and save: only with a market to pay from.
void UISystem::AddPremiumResearchesMenu() {
  if (!_market || !_layouts->Has(PremiumResearchesMenu::kLayout)) return;
  EpicResearchWidget::Context rows;
  rows.market = _market;
  rows.settings = &engine().settings();
  rows.localization = &engine().localization();
  rows.culture = &engine().culture();
  rows.tweens = &engine().tweens();
  // The game root installs its operation after the build; until then the
  // rows take no gems.
  rows.canApply = [this] { return static_cast<bool>(applyPremiumResearch); };
  // The operation is looked up at each call, so installing it later takes effect without
  // rebuilding the rows. The test keeps an empty function from being called, which would throw.
  rows.processResearch = [this](const std::string& id) {
    if (applyPremiumResearch) applyPremiumResearch(id);
  };
  engine::ui::UiObject& root = _layouts->Instantiate(PremiumResearchesMenu::kLayout, *_menusContainer);
  auto menu = std::make_unique<PremiumResearchesMenu>(root, engine().tweens(), this, *_layouts, std::move(rows));
  _premiumResearchesMenu = menu.get();
  AddMenu(std::move(menu));
}

void UISystem::AddSettingsMenu() {
  // Unlike the market menus, this one is built without a market too.
  if (!_layouts->Has(SettingsMenu::kLayout)) return;
  SettingsMenu::Context settings;
  settings.version = engine().application().version();
  settings.audioSystem = [] { return audio::AudioSystem::_instance; };
  settings.language = [this] { return engine().localization().language(); };
  settings.switchLanguage = [this](const std::string& code) { SwitchLanguage(code); };
  engine::ui::UiObject& root = _layouts->Instantiate(SettingsMenu::kLayout, *_menusContainer);
  auto menu = std::make_unique<SettingsMenu>(root, engine().tweens(), this, std::move(settings));
  _settingsMenu = menu.get();
  AddMenu(std::move(menu));
}

void UISystem::ShowPreminumResearchMenu() {
  if (Missing(_premiumResearchesMenu, PremiumResearchesMenu::kLayout)) return;
  ShowMenu(*_premiumResearchesMenu, Theme::Light);
}

void UISystem::ShowSettingMenu() {
  if (Missing(_settingsMenu, SettingsMenu::kLayout)) return;
  ShowMenu(*_settingsMenu, Theme::Light);
}

void UISystem::SwitchLanguage(const std::string& code) {
  engine().SetLanguage(code);
  // The language is already switched here, as the texts are looked up anew in it. The research
  // menu and the guide refresh their own texts, and the layout comes last because the new texts
  // can differ in length.
  TextLocalize::LocalizeAll(_canvas.root());
  if (_premiumResearchesMenu) _premiumResearchesMenu->Localize();
  if (_guide) _guide->Refresh();
  _canvas.Layout();
}

// A market menu from its layout, when the assets have it and there is a
// market to show (small tool and test sets may have neither).
template <typename Menu>
Menu* UISystem::AddMarketMenu() {
  // A null result is not an error: the Show functions pass it to Missing, which logs it and keeps
  // the menu closed.
  if (!_market || !_layouts->Has(Menu::kLayout)) return nullptr;
  engine::ui::UiObject& root = _layouts->Instantiate(Menu::kLayout, *_menusContainer);
  auto menu = std::make_unique<Menu>(root, engine().tweens(), this, *_market);
  Menu* added = menu.get();
  AddMenu(std::move(menu));
  return added;
}

bool UISystem::Missing(const MarketMenu* menu, const char* layout) {
  if (menu) return false;
  // The insert succeeds only the first time for a layout, so repeated taps on the same building
  // log one warning.
  if (_missingMenusLogged.insert(layout).second) {
    engine::Log::Warning(std::string("#UI# assets/ui/") + layout + ".json is not in the assets: its menu stays closed");
  }
  return true;
}

void UISystem::ShowSellingPointMenu(economy::GeneratorModel& shop) {
  if (Missing(_sellingPointMenu, SellingPointMenu::kLayout)) return;
  _sellingPointMenu->AsssociateWith(shop);
  ShowMenu(*_sellingPointMenu, Theme::Light);
}

void UISystem::ShowCashierMenu() {
  if (Missing(_checkoutsMenu, CheckoutsMenu::kLayout)) return;
  _checkoutsMenu->Populate();
  ShowMenu(*_checkoutsMenu, Theme::Light);
}

void UISystem::ShowParkingMenu(agents::ParkingVisualModel& parking) {
  if (Missing(_parkingMenu, ParkingMenu::kLayout)) return;
  _parkingMenu->AssociateWith(parking);
  ShowMenu(*_parkingMenu, Theme::Light);
}

void UISystem::ShowOfficeManagerMenu() {
  if (Missing(_officeManagerMenu, OfficeManagerMenu::kLayout)) return;
  // Set up at each opening, which is why Initialize leaves this menu out. The tab is chosen
  // afterwards, so the menu opens on the buildings whatever was selected last.
  _officeManagerMenu->InitializeInternal();
  _officeManagerMenu->SelectedTab = OfficeManagerMenu::Tab::Buildings;
  ShowMenu(*_officeManagerMenu, Theme::Light);
}

// The handlers capture this object, so the selection must not call them after it is gone.
void UISystem::ConnectSelection(input::SelectSystem& selection) {
  selection.menus.ShowSellingPointMenu = [this](economy::GeneratorModel& shop) { ShowSellingPointMenu(shop); };
  selection.menus.ShowCashierMenu = [this] { ShowCashierMenu(); };
  selection.menus.ShowParkingMenu = [this](agents::ParkingVisualModel& parking) { ShowParkingMenu(parking); };
  selection.menus.ShowOfficeManagerMenu = [this] { ShowOfficeManagerMenu(); };
}

void UISystem::Initialize() {
  // The canvas keeps its safe margins in its own units; times the scale they are screen pixels,
  // like the margins SetScreen passes on directly.
  _backgroundController->Initialize(_canvas.screenSize(), _canvas.safeTop() * _canvas.scale(),
                                    _canvas.safeBottom() * _canvas.scale());
  if (_sellingPointMenu) _sellingPointMenu->InitializeInternal();
  if (_premiumResearchesMenu) _premiumResearchesMenu->InitializeInternal();
  if (_settingsMenu) _settingsMenu->InitializeInternal();
  _mainMenu->Initialize();
  _mainMenu->InitializeInternal();
  if (_multiplyEarningsMenu) _multiplyEarningsMenu->InitializeInternal();
  if (_welcomeBackMenu) _welcomeBackMenu->InitializeInternal();
  // A duration of 0 puts the frame in its closed state at once, after the menus have been set up.
  _backgroundController->Hide(0.0f, Theme::Light);
  _popupSystem->HideTips();
}

void UISystem::SetScreen(Screen screen) {
  _canvas.SetScreen(screen.size, screen.safeTop, screen.safeBottom);
  if (_backgroundController) _backgroundController->AdjustForNotch(screen.size, screen.safeTop, screen.safeBottom);
}

float UISystem::TopBarBottom() {
  engine::ui::UiObject* bar = _canvas.Find("TopBar");
  if (!bar) return 0.0f;
  // The layout is brought up to date before it is measured. The rect holds x, y, width and height
  // with y running down, so y plus height is the lower edge: a bar at 0 that is 120 high, at a
  // scale of 0.5, ends at pixel 60. The 1 in the vector makes the transform's translation count.
  _canvas.Layout();
  const glm::vec4 rect = bar->localRect();
  const glm::vec3 bottom = bar->toScreen() * glm::vec3(rect.x, rect.y + rect.w, 1.0f);
  return bottom.y;
}

void UISystem::Update(float deltaTime) {
  // Compared with the last frame's state so that a video is noted once, when it appears, and not
  // on each frame it stays.
  const bool videoShown = _localVideo && _localVideo->activeInHierarchy();
  if (videoShown && !_localVideoWasShown) NoteShown(_localVideo->name);
  _localVideoWasShown = videoShown;
  // The key that closed something is used up: the game root and the back
  // button controller see it only on the open market.
  engine::Input& keys = engine().input();
  if (keys.GetKeyDown(engine::Key::Escape) && CloseTopmost()) keys.UseKeyDown(engine::Key::Escape);
  _module.RunFrame(engine().input(), engine().time());
  _canvas.Update(deltaTime);
}

void UISystem::Tick(float deltaTime) {
  const double money = _moneyShown.Follow(_market ? _market->money : 0.0, engine().time());
  std::string unit;
  // The number comes back as the result and its unit through the second argument; a small amount
  // without a unit hides the unit label.
  _moneyLabel->text = format::ExtensionsUtil::ToLongUnit(money, unit, engine().localization(), engine().culture());
  _moneyUnitLabel->text = unit;
  _moneyUnitLabel->object().SetActive(!unit.empty());
  const std::string perMinute = engine().localization().GetText("CM_PER_MIN", "COMMON");
  _profitsPerMinuteLabel->text = format::TextFormat::Format(
      perMinute, engine().culture(),
      format::ExtensionsUtil::ToShortUnitWithUnits(_market ? _market->checkoutIncome.PerMinute(engine().time()) : 0.0,
                                                   engine().localization(), engine().culture()));
  // The addition takes gemsUnit by reference and reads it after the call on its left has filled
  // it, so one expression is enough.
  std::string gemsUnit;
  _preminumLabel->text = format::ExtensionsUtil::ToShortNeverDecimalsInUnit(
                             _market ? _market->gems : 0, gemsUnit, engine().localization(), engine().culture()) +
                         gemsUnit;
  _mainMenu->Tick(deltaTime);
  // Counts down the time ShowVideoUnavailable sets. The tip is hidden once, on the frame the time
  // runs out, and the timer then rests at or below 0.
  if (_tipTimeLeft > 0) {
    _tipTimeLeft -= deltaTime;
    if (_tipTimeLeft <= 0) _popupSystem->HideTips();
  }
  for (auto& [name, menu] : _menus) {
    if (menu->root().activeInHierarchy()) menu->Tick(deltaTime);
  }
  if (_watchVipVideoPopup && _watchVipVideoPopup->root().activeInHierarchy()) _watchVipVideoPopup->Tick();
  if (_guide) _guide->Tick(deltaTime);
  if (_freeGemsPopup && _freeGemsPopup->root().activeInHierarchy()) _freeGemsPopup->Tick();
}

MarketMenu& UISystem::AddMenu(std::unique_ptr<MarketMenu> menu) {
  // The reference is taken before the pointer moves into the map; the menu itself does not move,
  // so it stays valid. A second menu of the same name would destroy the first, which AddLayoutMenu
  // guards against.
  MarketMenu& added = *menu;
  _menus[added.name()] = std::move(menu);
  // Closed until it is asked for.
  added.root().SetActive(false);
  added.Initialize();
  return added;
}

engine::ui::UiObject& UISystem::AddOverlay(const std::string& layout) {
  if (!_layouts->Has(layout)) {
    throw core::ContentError("assets/ui/" + layout + ".json is missing; the game's interface needs it");
  }
  return _layouts->Instantiate(layout, _canvas.root());
}

MarketMenu& UISystem::AddLayoutMenu(const std::string& layout) {
  // The layout of one of the game's own menus is that menu: a second menu
  // of its name would replace it while its parts and animations still
  // point at it.
  if (MarketMenu* own = FindMenu(_layouts->RootName(layout))) return *own;
  engine::ui::UiObject& root = _layouts->Instantiate(layout, *_menusContainer);
  return AddMenu(std::make_unique<LayoutMenu>(root, engine().tweens(), this));
}

MarketMenu* UISystem::FindMenu(const std::string& name) const {
  auto it = _menus.find(name);
  return it == _menus.end() ? nullptr : it->second.get();
}

bool UISystem::ShowMenuNamed(const std::string& name, Theme theme) {
  // Each comparison below first tests menu for null. A menu missing from the assets leaves its
  // member null as well, so an unknown name would otherwise match it. The menus with their own
  // entry points ignore the theme given here.
  MarketMenu* menu = FindMenu(name);
  // Menus that show the market are prepared by their own entry points.
  if (menu && menu == _officeManagerMenu) {
    ShowOfficeManagerMenu();
    return true;
  }
  if (menu && menu == _checkoutsMenu) {
    ShowCashierMenu();
    return true;
  }
  if (menu && menu == _multiplyEarningsMenu) {
    ShowMultiplyEarningMenu();
    return true;
  }
  if (menu && menu == _parkingMenu) {
    // The parking menu needs a lot to show, so the request fails while the market has none.
    agents::ParkingVisualModel* lot = agents::MarketAccess::Parking();
    if (!lot) return false;
    ShowParkingMenu(*lot);
    return true;
  }
  if (!menu) {
    engine::Log::Warning("#UI# No menu named \"" + name + "\"");
    return false;
  }
  ShowMenu(*menu, theme);
  return true;
}

// Goes from front to back: video, pop-up, menu, hint, and closes at most one of them. True means
// the key is used up, even when nothing could be closed right now; false leaves it to the game.
bool UISystem::CloseTopmost() {
  if (CloseVideo()) return true;
  if (engine::ui::UiObject* popup = _popupSystem->currentPopup()) {
    engine::ui::UiObject* close = popup->FindDescendant("Close");
    auto* button = close ? close->GetComponent<engine::ui::UiButton>() : nullptr;
    // Pressing the pop-up's own button runs the same handlers as a tap on it; hiding it directly
    // is for pop-ups without one.
    if (button) {
      button->onClick.Emit();
    } else {
      _popupSystem->HidePopup();
    }
    return true;
  }
  // A menu on its way out is as good as closed; the key waits for the market.
  if (_hiding) return true;
  if (!_currentMenu) return CloseHint();
  // A menu still opening opens at once, so that its back button can close it.
  if (_isMenuTransitioning) {
    // The order matters: completing the sequence runs the callback that builds _menuAnimation, and
    // completing that one clears _isMenuTransitioning. While the flag is set, HideMenu does
    // nothing and the back button would have no effect.
    _menuSequence.Complete();
    _menuAnimation.Complete();
  }
  _currentMenu->OnNativeBackButtonClick();
  return true;
}

bool UISystem::CloseHint() {
  // A hint lies over the open market as a pop-up would: a new player who
  // presses back to be rid of it must not leave the game.
  TutorialController* tutorial = TutorialController::instance;
  // A hint that is open but hidden is left alone, and the key goes on to the game.
  if (!tutorial || !tutorial->hintShown()) return false;
  tutorial->CloseTutorialFunc();
  return true;
}

void UISystem::NoteShown(const std::string& name) {
  engine::Log::Info("#UI# Show " + name);
  _menusShown.push_back(name);
}

bool UISystem::CloseVideo() {
  if (!_localVideo || !_localVideo->activeInHierarchy()) return false;
  // The first of the two that is visible and has a button is pressed, and the loop stops there so
  // that one key press does not act twice.
  for (const char* name : {"Close", "Skip"}) {
    engine::ui::UiObject* part = _localVideo->Find(name);
    auto* button = part && part->activeInHierarchy() ? part->GetComponent<engine::ui::UiButton>() : nullptr;
    if (!button) continue;
    button->onClick.Emit();
    break;
  }
  // True even when no button was found: a video that cannot be closed yet still holds the key back
  // from what lies behind it.
  return true;
}

bool UISystem::HasMenuVisible() const { return (_currentMenu && _currentMenu->IsVisible()) || _isMenuTransitioning; }

bool UISystem::IsMarketCovered() const {
  // The state is asked of the ad network, so it covers whichever provider plays the video.
  const bool videoShowing = _ads && _ads->network().state() == services::AdNetworkControl::eState::SHOWING;
  return HasMenuVisible() || _popupSystem->currentPopup() || videoShowing;
}

engine::SequenceHandle UISystem::NewSequence() {
  engine::SequenceHandle sequence = engine().tweens().Sequence();
  sequence.SetId(UIAnimations::kId);
  return sequence;
}

void UISystem::PlaySound(const char* name) {
  if (audio::AudioSystem* sound = audio::AudioSystem::_instance) sound->Play(name);
}

void UISystem::ShowMenu(MarketMenu& menu, Theme theme) {
  PlaySound("ui_open_popup");
  // A show while a menu closes: the close is finished at once and the menu
  // opens as from a closed state, so that the end of the close cannot put
  // away the menu that has just opened.
  if (_hiding) StopHide();
  // With a menu already open the frame stays as it is, so the theme is not used on this path.
  if (_currentMenu) {
    Transition(menu);
    return;
  }
  if (menu.IsVisible()) return;
  NoteShown(menu.name());
  HideMainMenu();
  _isMenuTransitioning = true;
  _backgroundController->Show(theme);
  engine::SequenceHandle sequence = NewSequence();
  sequence.AppendInterval(0.1f);
  // The menu's animation is built when it starts, from where its last
  // hide left its parts; the flag clears when it ends.
  sequence.AppendCallback([this, &menu, theme] {
    menu.SubscribeToEvents();
    menu.root().SetActive(true);
    _backgroundController->Transition(theme);
    _menuAnimation = menu.ShowAnimated(0.2f);
    _menuAnimation.OnComplete([this] { _isMenuTransitioning = false; });
  });
  _menuSequence = sequence;
  // Set at once and not when the animation ends, so that another show during the first 0.1 seconds
  // goes through Transition instead of opening a second menu beside this one.
  _currentMenu = &menu;
}

void UISystem::Transition(MarketMenu& menu) {
  MarketMenu& outgoing = *_currentMenu;
  NoteShown(menu.name());
  // A show of the outgoing menu still waiting or running ends now, so its
  // hide starts from the menu in place.
  _menuSequence.Complete();
  _menuAnimation.Complete();
  // Set after the two completions above, because finishing the old show animation clears this
  // flag.
  _isMenuTransitioning = true;
  outgoing.UnSubscribeToEvents();
  engine::SequenceHandle sequence = NewSequence();
  sequence.Append(outgoing.HideAnimated(0.2f));
  sequence.AppendCallback([this, &menu] {
    menu.root().SetActive(true);
    menu.SubscribeToEvents();
    _menuAnimation = menu.ShowAnimated(0.2f);
    _menuAnimation.OnComplete([this] { _isMenuTransitioning = false; });
  });
  _menuSequence = sequence;
  // From here the back key and further shows act on the incoming menu, though the old one is still
  // leaving.
  _currentMenu = &menu;
}

void UISystem::HideCurrentMenu() {
  if (_currentMenu) HideMenu(*_currentMenu, Theme::Light);
}

void UISystem::HideMenu(MarketMenu& menu, Theme theme) {
  // A menu that is opening or closing cannot be hidden again; CloseTopmost finishes an opening
  // first for that reason.
  if (_isMenuTransitioning || !menu.IsVisible()) return;
  PlaySound("ui_close_popup");
  _isMenuTransitioning = true;
  menu.UnSubscribeToEvents();
  _hideAnimation = menu.HideAnimated(0.2f);
  _hiding = &menu;
  engine::SequenceHandle sequence = NewSequence();
  // The menu starts to leave at 0; at 0.1 seconds the frame begins to close and the main menu
  // returns. FinishHide runs when the frame's own transition time has passed too, and until then
  // _hiding tells ShowMenu that a close is under way.
  sequence.AppendInterval(0.1f);
  sequence.AppendCallback([this, theme] {
    _backgroundController->Hide(theme);
    ShowMainMenu(0.2f);
  });
  sequence.AppendInterval(_backgroundController->TransitionDuration);
  sequence.AppendCallback([this, &menu] { FinishHide(menu); });
  _hideSequence = sequence;
}

void UISystem::FinishHide(MarketMenu& menu) {
  menu.root().SetActive(false);
  menu.LoseFocus();
  _hiding = nullptr;
  // Cleared only if it still names the menu that was hidden, so that another one that became
  // current is not forgotten.
  if (_currentMenu == &menu) _currentMenu = nullptr;
  _isMenuTransitioning = false;
}

void UISystem::StopHide() {
  MarketMenu& closing = *_hiding;
  // The sequence is killed and not completed: its callbacks would close the frame and bring the
  // main menu back just as the next menu opens. The menu's own animation is completed instead, so
  // that its parts stand where the next show expects them, and FinishHide does the clean-up the
  // killed sequence no longer reaches.
  _hideSequence.Kill();
  _hideAnimation.Complete();
  FinishHide(closing);
}

void UISystem::ShowMainMenu(float duration) {
  if (_mainMenuShown) return;
  // The flag changes at the call and not at the end of the animation, so a repeated call while it
  // runs builds no second sequence.
  _mainMenuShown = true;
  engine::SequenceHandle sequence = NewSequence();
  sequence.AppendCallback([this] { _mainMenu->root().SetActive(true); });
  sequence.Append(_mainMenu->ShowAnimated(duration));
  _mainMenu->SubscribeToEvents();
}

void UISystem::HideMainMenu(float /*duration: always 0.2*/) {
  if (!_mainMenuShown) return;
  _mainMenuShown = false;
  _mainMenu->UnSubscribeToEvents();
  engine::SequenceHandle sequence = NewSequence();
  sequence.Append(_mainMenu->HideAnimated(0.2f));
  sequence.AppendCallback([this] { _mainMenu->root().SetActive(false); });
}

double UISystem::CalculateProfits() const {
  if (!_market) return 0.0;
  double profits = 0.0;
  for (const auto& [zone, shop] : _market->generatorControllers) {
    // A shop still at level 0 does not count. This is what the shops can produce, unlike the label
    // in Tick, which shows the income of the checkouts.
    if (shop && shop->level > 0) profits += shop->TotalProductionPerMinute();
  }
  return profits;
}

void UISystem::ShowPaymentCoins(const glm::vec3& position) {
  if (IsMarketCovered()) return;
  const engine::Camera* camera = engine::Camera::Main(engine().scene());
  if (!camera) return;
  const glm::vec3 viewport = camera->WorldToViewportPoint(position);
  // A depth above 0 means the point is in front of the camera; one behind it could still project
  // into the 0 to 1 range.
  const bool onScreen = viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
  if (!onScreen) return;
  // The viewport runs y up, the screen y down.
  const glm::vec2 screen = _canvas.screenSize();
  // On a 1000 by 2000 screen, viewport (0.25, 0.75) becomes (250, 500).
  _coinFlights->Launch({viewport.x * screen.x, (1.0f - viewport.y) * screen.y});
}

void UISystem::UpgradeParking() {
  if (_market) _market->UpgradeParking();
}

void UISystem::ShowFreeGemsOffer() {
  // Without the pop-up's layout the offer is skipped and the video asked for directly.
  if (!_freeGemsPopup) {
    onVdAddGem();
    return;
  }
  PlaySound("ui_open_popup");
  _freeGemsPopup->Offer(kFreeGemsReward);
  _popupSystem->ShowPopup(_freeGemsPopup->root());
}

void UISystem::onVdAddGem() {
  // Saved before the video takes over, so progress up to here is kept if the game is closed during
  // it. The gems are not paid here but in onVdAddGemCB, once the video reports success.
  if (saveGame) saveGame();
  if (!_ads || !_ads->ShowRewardVideo(services::AdsControl::AD_GEMS)) ShowVideoUnavailable();
}

void UISystem::onVdAddGemCB() {
  if (!_market) return;
  _market->gems += kFreeGemsReward;
  std::string unit;
  // Written here as well as in Tick, so the counter shows the new gems without waiting for the
  // next one. The save follows the payment and includes it.
  _preminumLabel->text = format::ExtensionsUtil::ToShortNeverDecimalsInUnit(
                             _market->gems, unit, engine().localization(), engine().culture()) +
                         unit;
  if (saveGame) saveGame();
}

void UISystem::ShowMultiplyEarningMenu() {
  if (Missing(_multiplyEarningsMenu, MultiplyEarningsMenu::kLayout)) return;
  _multiplyEarningsMenu->GetFocus();
  ShowMenu(*_multiplyEarningsMenu, Theme::Light);
}

void UISystem::ShowComeBackMenu(double oldMoney, double earnedMoney, int timeStamp) {
  if (Missing(_welcomeBackMenu, WelcomeBackMenu::kLayout)) return;
  _welcomeBackMenu->SetOldMoney(oldMoney);
  _welcomeBackMenu->SetMoneyEarned(earnedMoney);
  _welcomeBackMenu->SetTimeLapsed(timeStamp);
  // Initialize has run this once at the start; it runs again now that the amounts and the time are
  // set.
  _welcomeBackMenu->InitializeInternal();
  ShowMenu(*_welcomeBackMenu, Theme::Light);
}

// Needs the menus and pop-ups from Build, as the receivers capture pointers to those that exist.
// Call it once: each call would subscribe the free-gems button again, and one tap would then make
// several offers.
void UISystem::ConnectVideos(services::AdsControl& ads) {
  _ads = &ads;
  if (_watchVipVideoPopup) {
    ads.SetReceiver(services::AdsControl::REWARD_VIP,
                    [popup = _watchVipVideoPopup.get()](bool success) { popup->OnVideoFinished(success); });
  }
  if (_multiplyEarningsMenu) {
    ads.SetReceiver(services::AdsControl::MULTI_EARNING,
                    [menu = _multiplyEarningsMenu](bool success) { menu->OnVideoShown(success); });
  }
  if (_welcomeBackMenu) {
    ads.SetReceiver(services::AdsControl::DOUBLE_REWARD,
                    [menu = _welcomeBackMenu](bool success) { menu->OnVideoShown(success); });
  }
  // Free gems are paid for a video watched to its end only.
  ads.SetReceiver(services::AdsControl::AD_GEMS, [this](bool success) {
    if (success) onVdAddGemCB();
  });
  if (!_freeGemsButton) return;
  _freeGemsButton->SetActive(true);
  if (auto* button = _freeGemsButton->GetComponent<engine::ui::UiButton>()) {
    button->onClick.Subscribe([this] { ShowFreeGemsOffer(); });
  }
}

std::unique_ptr<services::RewardedVideoProvider> UISystem::CreateLocalVideo() {
  if (!_layouts->Has(LocalVideoProvider::kLayout)) return nullptr;
  engine::ui::UiObject& root = _layouts->Instantiate(LocalVideoProvider::kLayout, _canvas.root());
  // Kept so that Update can note the video and CloseVideo can find its buttons. The caller owns
  // the provider, while the objects belong to the canvas; null tells it that the layout is not
  // there.
  _localVideo = &root;
  return std::make_unique<LocalVideoProvider>(root, engine().localization(), engine().culture());
}

bool UISystem::ShowWatchVipVideoPopup(agents::CarVipSystem& system, const agents::VipReward& reward) {
  // Null when there is no such pop-up; the false returned then tells the caller that no offer was
  // made.
  WatchVipVideoPopup* popup = _popupSystem->ShowWatchVipVideoPopup();
  if (!popup) {
    engine::Log::Warning(std::string("#UI# assets/ui/") + WatchVipVideoPopup::kLayout +
                         ".json is not in the assets: the VIP car cannot make its offer");
    return false;
  }
  PlaySound("ui_open_popup");
  NoteShown(popup->root().name);
  popup->Offer(system, reward);
  return true;
}

void UISystem::ShowVideoUnavailable() {
  _popupSystem->ShowTips("UI_VIDEO_NOT_READY", "UI");
  _tipTimeLeft = kTipSeconds;
}

void UISystem::ShowSaveProblem(const core::SaveSystem::LoadProblem& problem) {
  if (!_layouts->Has(kSaveProblemLayout)) {
    engine::Log::Warning(std::string("#UI# assets/ui/") + kSaveProblemLayout +
                         ".json is not in the assets: the save problem is only in the log");
    return;
  }
  // Instantiated at the first problem and used again for later ones, with only the text replaced.
  if (!_saveProblem) _saveProblem = &_layouts->Instantiate(kSaveProblemLayout, _canvas.root());
  const engine::Localization& texts = engine().localization();
  std::string body;
  // An empty keptAs means the damaged file was not set aside, so the text names that file itself.
  // Otherwise it names the copy and adds a second localized sentence, saying whether a backup was
  // loaded or a new game started.
  if (problem.keptAs.empty()) {
    body = format::TextFormat::Format(texts.GetText("UI_SAVE_PROBLEM_NOT_MOVED", "UI"), engine().culture(),
                                      problem.damagedFile);
  } else {
    const char* loaded = problem.backupLoaded ? "UI_SAVE_PROBLEM_BACKUP" : "UI_SAVE_PROBLEM_NEW_GAME";
    body = format::TextFormat::Format(texts.GetText("UI_SAVE_PROBLEM_BODY", "UI"), engine().culture(), problem.keptAs,
                                      texts.GetText(loaded, "UI"));
  }
  if (engine::ui::UiObject* label = _saveProblem->Find("Body")) {
    if (auto* text = label->GetComponent<engine::ui::UiText>()) text->text = body;
  }
  NoteShown(_saveProblem->name);
  _popupSystem->ShowPopup(*_saveProblem);
}

}  // namespace ui
