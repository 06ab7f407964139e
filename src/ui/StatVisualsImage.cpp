/*
 * Picks the sprite for a value; with no ranges the old sprite stays.
 */
#include "ui/StatVisualsImage.h"

#include "engine/ui/UiImage.h"

namespace ui {

void StatVisualsImage::SetValue(double value) {
  _value = value;
  const StatDynamicVisuals* chosen = StatDynamicVisuals::Find(visuals, value);
  if (image && chosen) image->sprite = chosen->Image;
}

}  // namespace ui
