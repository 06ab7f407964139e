#pragma once

#include <optional>

namespace engine {

// How a tween's progress runs from 0 to 1 over its duration: the usual
// Penner curves plus Flash.
//
// Back overshoots by its parameter (default 1.70158). Elastic and Bounce
// use the classic constants. Flash is a triangle wave of `parameter`
// half-flashes (default 2): with 2 it goes to the end value at half time
// and back to the start, a pulse; an odd count ends on the end value.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
};

// The eased progress for `t` (clamped to 0..1). Starts at 0 and ends at 1,
// except Flash with an even count, which ends at 0. Back and Elastic leave
// 0..1 on the way.
float ApplyEase(Ease ease, float t, std::optional<float> parameter = std::nullopt);

}  // namespace engine
