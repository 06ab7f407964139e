#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/DataJsonSystem.h"
#include "core/GeneratorSaveModel.h"
#include "core/InsertionOrderedMap.h"

namespace core {

// The whole saved progress of a player. Members in the order the save file
// writes them; several are written with fixed values and never read.
struct SaveModel {
  int evolution = 0;
  int64_t timestamp = 0;  // seconds since 1970 UTC
  double money = 0;       // money pending included
  int gems = 0;
  float elapsedTime = 0;
  int64_t finishVideoPowerUpTimestamp = 0;
  bool videoPrizeToCollect = false;
  int videosWatchedForAdCampaign = 0;
  double moneyOnPockets = 0;
  // Zone id -> zone, in file order: the loader rebuilds the lanes and the
  // shop order from it.
  InsertionOrderedMap<GeneratorSaveModel> zones;
  double costMultiplier = 1;
  double evolutionMultiplier = 1;
  int videoPowerUpTimeIncrease = 0;
  int maxVideoPowerUpTimeIncrease = 0;
  int shopsBuilded = 0;
  int customersServed = 0;
  InsertionOrderedMap<double> statistics;
  // The welcome-back payout offered and not collected yet (part of
  // `money`), and the multiplier already applied to it (1: none, 2: video,
  // 3: gems). Kept from the offer to the collection, so that a game closed
  // or killed meanwhile offers it again at the next start; written only
  // while an offer is open.
  double moneyPending = 0;
  int moneyPendingMultiplier = 1;

  static constexpr double kNewGameMoney = 200;
  static constexpr int kNewGameGems = 20;

  // A new game: every catalogue zone, in catalogue order, with the fruit
  // shop, the first checkout lane and the parking lot built.
  static SaveModel CreateInitialModel(const DataJsonSystem::Catalogue& catalogue);

  // The first value the market could not run with ("zones.PARKING.level is
  // 99; it must be 0 to 6"), or none. Ranges come from the catalogue; zones
  // it does not know are not checked (they are carried over unchanged).
  std::optional<std::string> FindValueOutOfRange(const DataJsonSystem::Catalogue& catalogue) const;
};

}  // namespace core
