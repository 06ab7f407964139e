#pragma once

#include <string>

#include "core/DataJsonSystem.h"
#include "core/GeneratorSaveModel.h"
#include "core/InsertionOrderedMap.h"

namespace core {

// The whole saved progress of a player. Members in the order the save file
// writes them; several are written with fixed values and never read.
struct SaveModel {
  int evolution = 0;
  int timestamp = 0;
  double money = 0;  // money pending included
  int gems = 0;
  float elapsedTime = 0;
  int finishVideoPowerUpTimestamp = 0;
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

  static constexpr double kNewGameMoney = 200;
  static constexpr int kNewGameGems = 20;

  // A new game: every catalogue zone, in catalogue order, with the fruit
  // shop, the first checkout lane and the parking lot built.
  static SaveModel CreateInitialModel(const DataJsonSystem::Catalogue& catalogue);
};

}  // namespace core
