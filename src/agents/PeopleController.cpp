/*
 * Keeps a customer's status, cash and look, and answers what shops and lanes ask about it, while
 * queue moves go on to the PeopleView on the same object. The two components link to each other in
 * Awake. The view writes `status` as the visit goes on; the queue queries and the choice of
 * animation here only read it, so a new status has to be weighed in each of them.
 */
#include "agents/PeopleController.h"

#include "agents/PeopleView.h"
#include "engine/Engine.h"
#include "engine/ParticleEffect.h"
#include "engine/SceneObject.h"

namespace agents {

void PeopleController::Awake() {
  // Whichever of the two components wakes first sets both pointers when the other is already on
  // the object, so the second finds its link made and skips the lookup.
  if (!peopleView) peopleView = gameObject().GetComponent<PeopleView>();
  if (peopleView) peopleView->peopleController = this;
  AnimationIdle();
  ChooseLook();
}

void PeopleController::ChooseLook() {
  peopleMeshAsset.clear();
  if (engine::Transform* mesh = transform().Find("peopleMesh")) {
    for (engine::Transform* child : mesh->children()) peopleMeshAsset.push_back(&child->gameObject());
  }
  // Without looks the index keeps its earlier value, which is -1 at first.
  if (peopleMeshAsset.empty()) return;
  _lookIndex = engine().random().Range(0, static_cast<int>(peopleMeshAsset.size()));
  // Each look is set, not just the chosen one, so a look that was already on goes off.
  for (size_t i = 0; i < peopleMeshAsset.size(); ++i) peopleMeshAsset[i]->SetActive(static_cast<int>(i) == _lookIndex);
}

void PeopleController::Update(float) {
  // Steps up within a queue are not waiting, so they get the walk animation.
  const bool waiting = status == eStatus::WAITING_IN_QUEUE_SHOP || status == eStatus::WAITING_IN_CHECKOUT_QUEUE;
  if (waiting) {
    AnimationIdle();
  } else {
    AnimationWalk();
  }
}

engine::ParticleEffect* PeopleController::Effect(const char* childName, const char* effectName) {
  engine::Transform* child = transform().Find(childName);
  engine::SceneObject& holder = child ? child->gameObject() : gameObject();
  for (const auto& component : holder.components()) {
    auto* effect = dynamic_cast<engine::ParticleEffect*>(component.get());
    // A child of the right name may hold an effect of any name; on the customer's own object the
    // name must match, because both effects can sit there.
    if (effect && (child || effect->effect == effectName)) return effect;
  }
  return &holder.AddComponent<engine::ParticleEffect>(effectName);
}

void PeopleController::PayFX() { Effect("FX_Pay", "pay")->Play(); }

void PeopleController::AngryFX() { Effect("FX_Angry", "angry")->Play(); }

// --- In the queues ---------------------------------------------------------

bool PeopleController::IsInShopQueue() const {
  return status == eStatus::WAY_TO_SHOP_QUEUE || status == eStatus::EDITTING_POS_IN_QUEUE ||
         status == eStatus::WAITING_IN_QUEUE_SHOP;
}

bool PeopleController::IsWaitingInShopQueue() const { return status == eStatus::WAITING_IN_QUEUE_SHOP; }

bool PeopleController::IsInCheckoutQueue() const {
  return status == eStatus::WAY_TO_CHECKOUT_QUEUE || status == eStatus::WAITING_IN_CHECKOUT_QUEUE ||
         status == eStatus::EDITTING_POS_IN_CHECKOUT_QUEUE;
}

bool PeopleController::IsWaitingInCheckoutQueue() const { return status == eStatus::WAITING_IN_CHECKOUT_QUEUE; }

int PeopleController::ShopStep() const { return peopleView ? peopleView->shopStep : 0; }

void PeopleController::SetShopStep(int step) {
  if (peopleView) peopleView->shopStep = step;
}

void PeopleController::StandInShopQueue() {
  if (peopleView) peopleView->StandInShopQueue();
}

void PeopleController::GoToNextInQueue() {
  if (peopleView) peopleView->GoToNextInQueue();
}

void PeopleController::SearchPathToQueueShop() {
  if (peopleView) peopleView->SearchPathToQueueShop();
}

void PeopleController::SearchPathToQueueCheckout() {
  if (peopleView) peopleView->SearchPathToQueueCheckout();
}

void PeopleController::StandInCheckoutQueue() {
  if (peopleView) peopleView->StandInCheckoutQueue();
}

void PeopleController::GoToNextInQueueCheckout() {
  if (peopleView) peopleView->GoToNextInQueueCheckout();
}

void PeopleController::GoToExit() {
  if (peopleView) peopleView->GoToExit();
}

}  // namespace agents
