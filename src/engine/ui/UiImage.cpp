/*
 * Turns an image component into one draw command, holding the fill amount to 0..1.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/ui/UiCanvas.h"

namespace engine::ui {

void UiImage::Draw(UiDrawContext& context) const {
  UiDrawCommand& command = context.Add(UiDrawCommand::Kind::Image, object());
  command.image.sprite = sprite;
  command.image.tint = tint;
  command.image.border = border;
  command.image.fill = fill;
  command.image.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
  command.image.preserveAspect = preserveAspect;
  // With no canvas in the context the sprite counts as present, so no placeholder is asked for.
  command.image.missing = context.canvas && !context.canvas->CheckSprite(sprite, object());
}

}  // namespace engine::ui
