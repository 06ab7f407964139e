#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"
#include "ui/StatDynamicVisuals.h"

namespace engine::ui {
class UiImage;
}

namespace ui {

// An image whose sprite follows a value through a list of ranges (a
// lane's speed shown as a slow, middling or fast picture).
class StatVisualsImage : public engine::ui::UiComponent {
 public:
  std::vector<StatDynamicVisuals> visuals;
  engine::ui::UiImage* image = nullptr;

  void SetValue(double value);
  double value() const { return _value; }

 private:
  double _value = 0.0;
};

}  // namespace ui
