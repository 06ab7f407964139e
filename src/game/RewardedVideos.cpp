/*
 * Creates the scene's video service and decides which provider plays its videos. Install sets up
 * the service with the interface's local video, and UseScripted later replaces that provider
 * through the service's global instance, so it has to run after Install.
 */
#include "game/RewardedVideos.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AdsControl.h"
#include "services/ScriptedVideoProvider.h"
#include "ui/UISystem.h"

namespace game {

services::AdsControl& RewardedVideos::Install(engine::Engine& engine, ui::UISystem* uiSystem) {
  auto& ads = engine.scene().CreateObject("AdsControl").AddComponent<services::AdsControl>();
  if (!uiSystem) return ads;
  if (auto video = uiSystem->CreateLocalVideo()) {
    ads.SetProvider(std::move(video));
  } else {
    // A missing layout is not fatal: the service stays without a provider and is still connected
    // to the interface below.
    engine::Log::Warning("#UI# assets/ui/video_local.json is not in the assets: reward buttons say no video is ready");
  }
  uiSystem->ConnectVideos(ads);
  return ads;
}

bool RewardedVideos::UseScripted(engine::Engine& engine, const std::string& mode, std::string& error) {
  const auto parsed = services::ScriptedVideoProvider::ParseMode(mode);
  if (!parsed) {
    error = "--video " + mode + ": use " + services::ScriptedVideoProvider::ModeNames();
    return false;
  }
  services::AdsControl* ads = services::AdsControl::Instance();
  if (!ads) {
    error = "--video: the game has no video service";
    return false;
  }
  // The lambda holds the engine by reference, so the engine must outlive the provider.
  ads->SetProvider(
      std::make_unique<services::ScriptedVideoProvider>(*parsed, [&engine] { return engine.clock().NowUtcSeconds(); }));
  return true;
}

}  // namespace game
