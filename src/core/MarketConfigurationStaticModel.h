/*
 * Gives code compile-time limits, starting amounts and timings that it can read without an object,
 * next to one per-object speed that the constructor sets.
 */
#pragma once

#include "core/ConfigurationStaticModel.h"

namespace core {

// Global tuning constants that the game data file does not carry.
class MarketConfigurationStaticModel : public ConfigurationStaticModel {
 public:
  static constexpr float maxTimeInWaitingZone = 30;
  static constexpr int maxEmployees = 12;
  static constexpr int maxCashiers = 5;
  static constexpr double initialCash = 1000;
  static constexpr float searchEvery = 0.2f;
  static constexpr int videoPowerUp = 2;
  static constexpr int videoPowerUpDuration = 3600;      // seconds
  // Ten times `videoPowerUpDuration`: ten hours against one.
  static constexpr int maxVideoPowerUpDuration = 36000;  // seconds
  static constexpr int multiplyCost = 30;                // gems
  static constexpr int videoWaitTime = 0;
  static constexpr int videoBaseAmount = 0;
  static constexpr int videoStepAmount = 0;
  static constexpr int videoMaxSteps = 0;
  static constexpr int initialMoney = 0;

  MarketConfigurationStaticModel();

  // The constructor's initializer replaces this 0, so a default-constructed object holds 2.5.
  float _baseClientSpeed = 0;
};

}  // namespace core
