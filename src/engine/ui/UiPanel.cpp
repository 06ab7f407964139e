#include "engine/ui/UiPanel.h"

namespace engine::ui {

void UiPanel::Draw(UiDrawContext& context) const {
  UiDrawCommand& command = context.Add(UiDrawCommand::Kind::Panel, object());
  // The shader works in screen pixels; the layout's sizes are reference
  // pixels, so they take the object's scale on the screen.
  const float pixels = ScreenPixelsPerLocal(command.toScreen);
  command.panel.color = color;
  command.panel.cornerRadius = cornerRadius * pixels;
  command.panel.rimWidth = rimWidth * pixels;
  command.panel.rimColor = rimColor;
  command.panel.shadow = {shadow.offset * pixels, shadow.blur * pixels, shadow.color};
}

}  // namespace engine::ui
