#include "ui/CoinFlights.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Ease.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"

namespace ui {
namespace {

// How far the arcs of one payment's coins fan out sideways, and how much
// the counter's coin grows at the height of its bump (reference pixels,
// share).
constexpr float kFanOut = 160.0f;
constexpr float kBumpGrowth = 0.25f;

glm::vec2 Centre(const glm::vec4& box) { return {box.x + box.z * 0.5f, box.y + box.w * 0.5f}; }

}  // namespace

int CoinFlights::Launch(glm::vec2 fromScreen) {
  int sent = 0;
  for (size_t i = 0; i < kMostCoins && sent < kCoinsPerPayment; ++i) {
    CoinObject(i);
    Flight& flight = _flights[i];
    if (flight.flying) continue;
    flight = Flight{fromScreen, -kStaggerSeconds * static_cast<float>(sent), sent, true};
    ++sent;
  }
  return sent;
}

size_t CoinFlights::InFlight() const {
  return static_cast<size_t>(std::count_if(_flights.begin(), _flights.end(), [](const Flight& f) { return f.flying; }));
}

engine::ui::UiObject& CoinFlights::CoinObject(size_t index) {
  while (object().children().size() <= index) {
    engine::ui::UiObject& coin = object().CreateChild("Coin" + std::to_string(object().children().size()));
    coin.rect.anchorMin = coin.rect.anchorMax = glm::vec2(0.0f);
    coin.rect.sizeDelta = glm::vec2(kCoinSize);
    coin.SetActive(false);
    auto& image = coin.AddComponent<engine::ui::UiImage>();
    image.sprite = kSprite;
    image.raycastTarget = false;
    _flights.emplace_back();
  }
  return *object().children()[index];
}

void CoinFlights::Update(float deltaTime) {
  for (Flight& flight : _flights) {
    if (!flight.flying) continue;
    flight.age += deltaTime;
    if (flight.age >= kFlightSeconds) Land(flight);
  }
  _bumpAge = std::min(_bumpAge + deltaTime, kBumpSeconds);
  Bump();
}

void CoinFlights::Land(Flight& flight) {
  flight.flying = false;
  ++_landed;
  _bumpAge = 0.0f;
}

// The counter's coin swells and settles back once per landing.
void CoinFlights::Bump() const {
  const float swell = _bumpAge < kBumpSeconds ? std::sin(_bumpAge / kBumpSeconds * 3.14159265f) : 0.0f;
  _target.rect.localScale = glm::vec2(1.0f + kBumpGrowth * swell);
}

void CoinFlights::ArrangeChildren(const engine::ui::UiCanvas& /*canvas*/) {
  // Children hang on this object's top-left corner: their positions are
  // local pixels from there.
  const glm::vec2 corner(object().localRect().x, object().localRect().y);
  const glm::vec2 to = object().ScreenToLocal(Centre(_target.ScreenBounds())) - corner;
  for (size_t i = 0; i < _flights.size(); ++i) {
    const Flight& flight = _flights[i];
    engine::ui::UiObject& coin = *object().children()[i];
    const bool shown = flight.flying && flight.age >= 0.0f;
    coin.SetActive(shown);
    if (!shown) continue;
    const glm::vec2 from = object().ScreenToLocal(flight.fromScreen) - corner;
    // A curve that rises from the lane, fanned out sideways by the coin's
    // place, then bends over to the counter.
    const glm::vec2 bend(from.x + kFanOut * static_cast<float>(flight.lane - 1), glm::mix(from.y, to.y, 0.6f));
    const float t = engine::ApplyEase(engine::Ease::InOutQuad, flight.age / kFlightSeconds);
    const float u = 1.0f - t;
    coin.rect.anchoredPosition = u * u * from + 2.0f * u * t * bend + t * t * to;
    // It pops up at the lane and shrinks to the counter's size as it lands.
    const float appear = std::min(flight.age / (kFlightSeconds * 0.2f), 1.0f);
    coin.rect.localScale = glm::vec2(glm::mix(0.4f, 1.0f, appear) * glm::mix(1.0f, 0.75f, t));
  }
}

}  // namespace ui
