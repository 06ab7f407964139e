#include "core/SaveModel.h"

namespace core {

SaveModel SaveModel::CreateInitialModel(const DataJsonSystem::Catalogue& catalogue) {
  SaveModel model;
  model.money = kNewGameMoney;
  model.gems = kNewGameGems;
  for (const auto& [zoneId, record] : catalogue) {
    GeneratorSaveModel zone;
    zone.id = zoneId;
    zone.templateId = zoneId;
    model.zones.Set(zoneId, std::move(zone));
  }
  for (const char* builtAtStart : {"FRUIT", "CHECKOUT1", "PARKING"}) {
    if (GeneratorSaveModel* zone = model.zones.Find(builtAtStart)) zone->level = 1;
  }
  model.shopsBuilded = 1;
  return model;
}

}  // namespace core
