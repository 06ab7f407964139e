/*
 * Plays the game without a window and reports the state it reaches as one JSON line. Run first
 * checks the files and the folder named in the options, then builds the engine and the scene,
 * applies scripted purchases, steps a fixed number of frames and hands the engine to Summary. Time
 * comes from a hand-driven clock, so a frame advances the game by the same step however long it
 * took to compute. The scene, market, tutorial and UI are reached through static instance
 * pointers, which are tested for null because a scene may lack some of them.
 */
#include "app/HeadlessRunner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "agents/CarVipController.h"
#include "agents/CarVipSystem.h"
#include "app/EngineInputSink.h"
#include "app/EngineSetup.h"
#include "app/InputScript.h"
#include "app/PurchaseScript.h"
#include "app/SceneReport.h"
#include "app/StartMenu.h"
#include "app/UiScreen.h"
#include "audio/SilentAudioBackend.h"
#include "core/ContentError.h"
#include "core/IOUtil.h"
#include "core/SaveSystem.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/SystemClock.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"
#include "game/RewardedVideos.h"
#include "ui/MarketWidgets.h"
#include "ui/TutorialController.h"
#include "ui/UISystem.h"
#include "ui/UiLayouts.h"

namespace app {

// Besides the statuses in the header, 2 means that an option was refused (the data folder or the
// scripted video) and 1 that the run finished but its summary file could not be written.
int HeadlessRunner::Run(std::ostream& out, std::ostream& err) {
  // A purchase file that cannot be read stops the run before it starts.
  std::optional<PurchaseScript> purchases;
  if (!_options.buyFile.empty()) {
    std::string error;
    purchases = PurchaseScript::Load(_options.buyFile, error);
    if (!purchases) {
      err << "error: " << error << "\n";
      return 3;
    }
  }
  // A data folder that cannot hold the save would play a whole run for nothing.
  if (const std::string problem = core::IOUtil::ProblemWithFolder(_options.dataDir); !problem.empty()) {
    err << "error: --data-dir " << _options.dataDir << ": " << problem << "\n";
    return 2;
  }
  // The script is parsed before the engine exists, so a typing mistake costs no loading time.
  std::optional<InputScript> script;
  if (!_options.inputScript.empty()) {
    std::string error;
    script = InputScript::Load(_options.inputScript, error);
    if (!script) {
      err << "error: " << error << "\n";
      return 3;
    }
  }
  // The system time is read only when no start time is given. A fixed start time gives the run the
  // same clock readings each time.
  const long long start = _options.startTime ? *_options.startTime : engine::SystemClock().NowUtcSeconds();
  // Declared before the engine, like the sound, so that both are destroyed after it.
  engine::ManualClock clock(start);
  // No sound device here: the audio system runs over silence.
  audio::SilentAudioBackend sound;
  engine::Engine engine(EngineSetup::Config(_options, clock, _options.dataDir));

  // Both outlive the try block because the frame loop uses them. Being declared after the engine,
  // they are also destroyed before it.
  std::unique_ptr<UiScreen> screen;
  StartMenu startMenu;
  try {
    // Every layout is checked here, shown or not.
    ui::UISystem::Screen shape{glm::vec2(_options.width, _options.height), static_cast<float>(_options.safeTop),
                               static_cast<float>(_options.safeBottom)};
    game::GamePlaySytem& root = game::GameScene::Load(engine, sound, shape);
    if (_options.vipDelay && root.carVipSystem)
      root.carVipSystem->NextSpawnDelay = static_cast<float>(*_options.vipDelay);
    std::string videoError;
    // A refused video option returns 2, as a mistake in the command line, while a ContentError
    // from this block returns 3.
    if (!_options.video.empty() && !game::RewardedVideos::UseScripted(engine, _options.video, videoError)) {
      err << "error: " << videoError << "\n";
      return 2;
    }
    // The gallery takes the place of the scene's own interface. With neither gallery nor UISystem,
    // `screen` stays null and the loop, the sinks and the summary leave out their UI part.
    if (_options.uiGallery) {
      screen = std::make_unique<UiScreen>(engine, shape.size, shape.safeTop, shape.safeBottom);
      screen->Show("gallery");
    } else if (ui::UISystem::instance) {
      screen = std::make_unique<UiScreen>(engine, *ui::UISystem::instance);
      if (!_options.openMenu.empty()) startMenu = StartMenu(&ui::UISystem::instance->AddLayoutMenu(_options.openMenu));
    }
  } catch (const core::ContentError& e) {
    err << "error: " << e.what() << "\n";
    return 3;
  }
  // Purchases need the market view that the loaded scene provides, and they are applied before the
  // first frame so that the whole run is played with them.
  if (purchases && game::MarketSystem::_instance && game::MarketSystem::_instance->View()) {
    std::string error;
    if (!purchases->Apply(*game::MarketSystem::_instance->View(), error)) {
      err << "error: " << error << "\n";
      return 3;
    }
  }

  // Rounded, not cut off: 0.3 s at a step of 0.1 s divides to just under 3 in doubles, and
  // truncation would play 2 frames in place of 3.
  const auto frames = static_cast<unsigned long long>(std::llround(_options.seconds / _options.dt));
  const float dt = static_cast<float>(_options.dt);
  EngineInputSink engineSink(engine, _options.height);
  std::optional<UiPointerSink> uiSink;
  if (screen) uiSink.emplace(*screen, engineSink, engine);
  // With a screen, pointer events enter through the UI sink, which is given the engine's sink as
  // well. The cast gives both branches the common type PointerSink, without which the conditional
  // would not compile.
  PointerSink& sink = uiSink ? static_cast<PointerSink&>(*uiSink) : engineSink;
  std::optional<InputScriptPlayer> player;
  if (script) {
    player.emplace(*script);
    // The lambda holds `screen` by reference. `player` is declared later and so is destroyed
    // first.
    if (screen) player->SetLocator([&screen](const std::string& target) { return screen->Locate(target); });
  }
  unsigned long long frame = 0;
  for (; frame < frames && !engine.application().quitRequested(); ++frame) {
    // Scripted input goes in before the UI and the engine tick, so a frame already reacts to the
    // events due at its start. The clock moves on last, after the frame has run at its own time.
    if (player) player->Advance(engine.time(), sink);
    startMenu.Advance(engine.time());
    if (screen) screen->Tick(dt);
    engine.Tick(dt);
    clock.Advance(_options.dt);
  }
  // Quitting is announced before the summary is taken, so the figures include whatever the game
  // does on quit.
  engine.NotifyQuit();
  // Time is counted from the frames really played. If the game asks to quit after 200 frames of
  // 0.05 s, the summary says 10 seconds whatever length was asked for.
  nlohmann::ordered_json summary = Summary(engine, static_cast<double>(frame) * _options.dt, frame);
  if (player) summary["selected"] = SceneReport::Selection(engine.scene());
  if (screen) {
    summary["ui"] = SceneReport::Interface(screen->canvas());
    if (player) summary["ui"]["missed_targets"] = player->missedTargets();
  }
  // The line goes to `out` first, so a failure to write the file still leaves the result on the
  // output.
  out << summary.dump() << "\n";
  if (!_options.summaryFile.empty() && !WriteSummaryFile(_options.summaryFile, summary, err)) return 1;
  return 0;
}

// Fills a neighbouring ".part" file and then renames it. Being in the same folder, the file
// appears under its final name in one step, with its content complete.
bool HeadlessRunner::WriteSummaryFile(const std::string& path, const nlohmann::ordered_json& summary,
                                      std::ostream& err) {
  const std::string partial = path + ".part";
  {
    // The inner block closes the stream before the rename.
    std::ofstream file(partial, std::ios::trunc);
    file << summary.dump() << "\n";
    // One test covers opening, writing and flushing, because a stream that failed earlier stays
    // failed.
    if (!file.flush()) {
      err << "shopfront: cannot write the summary to " << partial << "; check the folder given to --summary-file\n";
      return false;
    }
  }
  std::error_code error;
  // The overload with an error code reports a failure here instead of throwing out of Run.
  std::filesystem::rename(partial, path, error);
  if (error) {
    err << "shopfront: cannot move the summary to " << path << ": " << error.message() << "\n";
    return false;
  }
  return true;
}

namespace {

// What one customer pays who buys at every built shop, with the earning
// multipliers in force now: the play tests check the payments against it.
double SaleValuePerCustomer(const economy::MarketView* view) {
  if (!view) return 0;
  double cash = 0;
  for (const auto& [zoneId, shop] : view->generatorControllers) {
    // Level 0 marks a shop that is not built yet, which sells nothing.
    if (shop && shop->level > 0) cash += shop->GetCurrentProduction();
  }
  const game::GamePlaySytem* root = game::GamePlaySytem::instance;
  return root ? game::MarketSystem::CheckoutAmount(cash, root->increaseCityEarning(), root->doubleMoney())
              : game::MarketSystem::CheckoutAmount(cash, 0, 0);
}

}  // namespace

// Without a market view the money, gem and boost figures are zero. The traffic counters, the
// tutorial, the menus and the VIP block are left out entirely when their source does not exist, so
// a reader must test for those keys.
nlohmann::ordered_json HeadlessRunner::Summary(engine::Engine& engine, double seconds, unsigned long long frames) {
  nlohmann::ordered_json summary;
  summary["seconds"] = seconds;
  summary["frames"] = frames;
  summary["language"] = engine.localization().language();
  summary["culture"] = engine.culture().name();
  const game::MarketSystem* market = game::MarketSystem::_instance;
  const economy::MarketView* view = market ? market->View() : nullptr;
  summary["money"] = view ? view->money : 0.0;
  summary["gems"] = view ? view->gems : 0;
  summary["evolution"] = view ? view->evolution : 0;
  summary["money_pending"] = view ? view->moneyPending : 0.0;
  summary["boost_ends"] = view ? view->finishVideoPowerUpTimer : 0;
  // Starts as an explicit empty object, so that "zones" is {} and not null when there is nothing
  // to list.
  nlohmann::ordered_json zones = nlohmann::ordered_json::object();
  if (view) {
    const core::SaveModel state = view->GetSaveModel(0);
    for (const auto& [id, zone] : state.zones) {
      zones[id] = {{"level", zone.level},
                   {"productIndex", zone.productIndex},
                   {"employeesBought", zone.employeesBought},
                   {"researchLevel", zone.researchLevel}};
    }
  }
  summary["zones"] = std::move(zones);
  if (market) {
    summary["cars_created"] = market->statistics().carsCreated;
    summary["customers_served"] = market->statistics().customersServed;
    summary["customers_unpaid"] = market->statistics().customersUnpaid;
    summary["paid_total"] = market->statistics().paidTotal;
    summary["income_per_minute"] = view ? view->checkoutIncome.PerMinute(engine.time()) : 0.0;
    summary["agents_stuck"] = market->statistics().agentsStuck;
    summary["sale_value_per_customer"] = SaleValuePerCustomer(view);
  }
  if (const ui::TutorialController* tutorial = ui::TutorialController::instance) {
    const std::optional<glm::vec2> aim = tutorial->pointedScreenPoint();
    // Both stay JSON null while the tutorial points at nothing, which a reader can tell apart from
    // the point 0, 0.
    nlohmann::ordered_json pointing, screen;
    if (aim) {
      pointing = tutorial->pointedName();
      screen = {std::round(aim->x), std::round(aim->y)};
    }
    summary["tutorial"] = {{"stored", tutorial->storedStep()},
                           {"open", tutorial->openStep()},
                           {"shown", tutorial->hintShown()},
                           {"finished", tutorial->IsFinished()},
                           {"text", tutorial->openStep() ? tutorial->text() : std::string()},
                           {"pointing_at", pointing},
                           {"pointing_screen", screen}};
  }
  if (const ui::UISystem* uiSystem = ui::UISystem::instance) summary["menus_shown"] = uiSystem->menusShown();
  if (const game::GamePlaySytem* root = game::GamePlaySytem::instance; root && root->carVipSystem) {
    const agents::CarVipSystem& vip = *root->carVipSystem;
    const agents::CarVipController* car = vip.currentVipCar();
    // Null when no VIP car is present, otherwise the number of its status.
    nlohmann::ordered_json status;
    if (car) status = static_cast<int>(car->Status());
    summary["vip"] = {{"cars_created", vip.statistics.carsCreated}, {"cars_left", vip.statistics.carsLeft},
                      {"rewards_paid", vip.statistics.rewardsPaid}, {"money_paid", vip.statistics.moneyPaid},
                      {"gems_paid", vip.statistics.gemsPaid},       {"status", status},
                      {"tapped", car && car->HasBeenClicked()}};
  }
  return summary;
}

}  // namespace app
