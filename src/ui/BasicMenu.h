#pragma once

namespace engine::ui {
class UiObject;
}

namespace ui {

// What every menu offers the UI root: a one-time set-up, a model, focus
// hooks and the hardware back key. All hooks are empty here.
class BasicMenu {
 public:
  virtual ~BasicMenu() = default;

  virtual void HandleApplicationQuit() {}
  // Runs InitializeInternal the first time only.
  virtual void Initialize();
  virtual void InitializeInternal() {}
  virtual void SetModel(const void* /*model*/) {}
  virtual const void* GetModel() const { return nullptr; }
  virtual void GetFocus() {}
  // Called when the menu has finished closing.
  virtual void LoseFocus() {}
  virtual void OnNativeBackButtonClick() {}

  // The menu's canvas object (its layout's root); not used by the framework.
  engine::ui::UiObject* canvas = nullptr;

 protected:
  bool _isInitialized = false;
};

}  // namespace ui
