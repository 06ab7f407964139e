/*
 * Animates a label showing an amount of money with sequences built from three parts: Place sets
 * the text and starting point, Rise lifts the label and Fade changes its alpha. ShowAndHide puts
 * the whole life of the label into one sequence, while Show, Stay and Hide each build one stage
 * for a caller that wants to control the time between. Awake has to run first, because it sets
 * _label, which the other methods use without a check.
 */
#include "agents/MoneyFeedback.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/TextLabel.h"
#include "format/ExtensionsUtil.h"

namespace agents {
namespace {

engine::Look* TextLook(engine::SceneObject& object) {
  for (engine::Look& look : object.looks) {
    if (look.shape == engine::Look::Shape::Text) return &look;
  }
  return nullptr;
}

}  // namespace

void MoneyFeedback::Awake() {
  const auto& props = gameObject().props;
  // Anything but an array of exactly three values leaves _offset unchanged.
  if (auto it = props.find("_offset"); it != props.end() && it->is_array() && it->size() == 3) {
    _offset = glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
  }
  engine::Transform* label = transform().Find("label");
  // Without a child named "label" the object itself serves as the label, so _label is set either
  // way.
  _label = label ? &label->gameObject() : &gameObject();
}

engine::SequenceHandle MoneyFeedback::NewSequence() {
  engine::SequenceHandle sequence = engine().tweens().Sequence();
  sequence.SetId(kTweenId).SetLink(gameObject());
  return sequence;
}

// A label may keep its text in a look, in a TextLabel or in both, so each one present is written.
void MoneyFeedback::SetText(const std::string& text) {
  if (engine::Look* look = TextLook(*_label)) look->text = text;
  if (auto* label = _label->GetComponent<engine::TextLabel>()) label->text = text;
}

std::string MoneyFeedback::Text() const {
  if (const auto* label = _label->GetComponent<engine::TextLabel>()) return label->text;
  const engine::Look* look = TextLook(*_label);
  return look ? look->text : std::string();
}

void MoneyFeedback::SetAlpha(float alpha) {
  if (engine::Look* look = TextLook(*_label)) look->color.a = alpha;
  if (auto* label = _label->GetComponent<engine::TextLabel>()) label->color.a = alpha;
}

float MoneyFeedback::Alpha() const {
  const engine::Look* look = TextLook(*_label);
  return look ? look->color.a : 1.0f;
}

void MoneyFeedback::Place(double amount, const glm::vec3& point) {
  SetText(format::ExtensionsUtil::ToShortUnitWithUnits(amount, engine().localization(), engine().culture()));
  engine::Transform& label = _label->transform;
  label.SetPosition(point + _offset);
  if (const engine::Camera* camera = engine::Camera::Main(engine().scene())) {
    // The direction runs from the camera to the label and depends on the position set just above,
    // so the order matters.
    label.SetRotation(engine::Transform::LookRotation(label.position() - camera->transform().position()));
  }
}

engine::TweenHandle MoneyFeedback::Fade(float alpha, float duration) {
  return engine()
      .tweens()
      .To<float>([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, alpha, duration)
      .SetTarget(this)
      .SetLink(gameObject());
}

engine::TweenHandle MoneyFeedback::Rise(float duration) {
  // The target is a height and not a distance: a label starting at 1 climbs 2 units, one starting
  // at 2.5 only 0.5.
  return engine().tweens().MoveY(_label->transform, kRiseToHeight, duration);
}

engine::SequenceHandle MoneyFeedback::ShowAndHide(double amount, const glm::vec3& point, float duration) {
  engine::SequenceHandle sequence = NewSequence();
  // Placing waits until the sequence plays, so amount and point are captured by value; the
  // caller's point may be gone by then.
  sequence.AppendCallback([this, amount, point] { Place(amount, point); });
  sequence.Append(Rise(duration));
  sequence.Insert(0.0f, Fade(1.0f, duration * 0.5f));
  // With a duration of 1 the label is opaque at 0.5 s and invisible at 0.7 s, while the rise goes
  // on to 1 s.
  sequence.Insert(duration * 0.5f, Fade(0.0f, duration * 0.2f));
  return sequence;
}

engine::SequenceHandle MoneyFeedback::Show(double amount, const glm::vec3& point, float duration) {
  engine::SequenceHandle sequence = NewSequence();
  sequence.AppendCallback([this, amount, point] { Place(amount, point); });
  sequence.Append(Rise(duration).SetEase(engine::Ease::OutBack));
  sequence.Join(Fade(1.0f, duration));
  return sequence;
}

engine::SequenceHandle MoneyFeedback::Stay(float duration) {
  engine::SequenceHandle sequence = NewSequence();
  // After a finished Show the label is already at kRiseToHeight, so this rise moves nothing and
  // only fills the time.
  sequence.Append(Rise(duration).SetEase(engine::Ease::Linear));
  return sequence;
}

// The object stays in the scene at alpha 0; removing it is left to the caller.
engine::SequenceHandle MoneyFeedback::Hide(float duration) {
  engine::SequenceHandle sequence = NewSequence();
  sequence.Append(Rise(duration));
  sequence.Join(Fade(0.0f, duration));
  return sequence;
}

}  // namespace agents
