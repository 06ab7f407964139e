/*
 * Creates one object for each amount shown, lets its MoneyFeedback play the animation and removes
 * the object when that ends.
 */
#include "agents/MarketVisualFeedbackSystem.h"

#include "agents/MoneyFeedback.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace agents {

void MarketVisualFeedbackSystem::ShowMoneyFeedback(double amount, const glm::vec3& originPoint) {
  if (!_showMoneyFeedback) return;
  engine::Scene& scene = engine().scene();
  engine::SceneObject* object = scene.Instantiate(_moneyFeedBackTemplate);
  if (!object) return;  // the loader has named the missing template
  auto* feedback = object->GetComponent<MoneyFeedback>();
  if (!feedback) feedback = &object->AddComponent<MoneyFeedback>();
  engine::SequenceHandle sequence = feedback->ShowAndHide(amount, originPoint, _moneyVisibleDuration);
  // Appended behind the whole animation, so the object outlives the rise and both fades.
  sequence.AppendCallback([&scene, object] { scene.Destroy(object); });
}

}  // namespace agents
