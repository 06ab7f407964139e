/*
 * Starts each new object's `_baseClientSpeed` at 2.5.
 */
#include "core/MarketConfigurationStaticModel.h"

namespace core {

MarketConfigurationStaticModel::MarketConfigurationStaticModel() : _baseClientSpeed(2.5f) {}

}  // namespace core
