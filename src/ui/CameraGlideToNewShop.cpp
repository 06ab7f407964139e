#include "ui/CameraGlideToNewShop.h"

#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/SceneObject.h"
#include "input/CameraMovementController.h"
#include "ui/PopUpSystem.h"
#include "ui/UISystem.h"

namespace ui {

void CameraGlideToNewShop::Bind(UISystem& uiSystem, const economy::MarketView& market,
                                input::CameraMovementController* camera) {
  _uiSystem = &uiSystem;
  _market = &market;
  _camera = camera;
  // The shops a game starts with were not just built.
  _evolutionSeen = market.evolution;
}

bool CameraGlideToNewShop::CameraMayMove() const { return !_uiSystem->IsMarketCovered(); }

void CameraGlideToNewShop::Update(float /*deltaTime*/) {
  if (!_market || !_uiSystem || !_camera) return;
  if (_market->evolution > _evolutionSeen) {
    // Building shops in a row under one menu shows the last of them.
    const auto& order = _market->_shopNameList;
    if (_market->evolution < static_cast<int>(order.size()))
      _pendingShop = order[static_cast<size_t>(_market->evolution)];
  }
  _evolutionSeen = _market->evolution;
  if (_pendingShop.empty() || !CameraMayMove()) return;
  const economy::GeneratorModel* shop = _market->GetGeneratorModel(_pendingShop);
  _pendingShop.clear();
  if (!shop || shop->level == 0) return;
  // The middle of the shop's ground, queues included, where it has one.
  glm::vec3 middle = shop->transform().position();
  if (const auto& footprint = shop->gameObject().collider) {
    middle += shop->transform().rotation() * glm::vec3(footprint->center.x, 0.0f, footprint->center.z);
  }
  _camera->GlideTo(middle, kGlideSeconds);
}

}  // namespace ui
