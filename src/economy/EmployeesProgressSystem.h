#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Camera;
}

namespace economy {

class EmployeeController;
class EmployeesProgressWidget;

// Hands out, shows, updates and hides the progress bars of working
// employees (and cashiers), one bar per employee, reusing free bars and
// copying the first one when all are in use.
//
// The shops and lanes reach the session's one system through `Installed()`:
// it installs itself at `Init` and leaves when its object goes. None
// installed (a bare shop in a test, a run without interface): no bars.
class EmployeesProgressSystem : public engine::Component {
 public:
  static EmployeesProgressSystem* Installed() { return _installed; }

  static constexpr const char* kNamePrefix = "EmployeeProgress_";
  static constexpr float kShowSeconds = 0.2f;
  static constexpr const char* kHideTweenId = "Gameplay";

  // New lists; every bar among its children is registered, the first is
  // the template of new ones.
  void Init();
  void OnDestroy() override;
  void RegisterWidget(EmployeesProgressWidget& bar);
  EmployeesProgressWidget* CreateWidget();
  EmployeesProgressWidget* GetWidget(EmployeeController& employee);
  EmployeesProgressWidget* FindWidget(const EmployeeController& employee, bool createNewOne);
  void UseWidget(EmployeesProgressWidget& bar);
  void FreeWidget(EmployeesProgressWidget& bar);

  void Show(EmployeeController& employee);
  void Hide(const EmployeeController& employee);
  void Hide(EmployeesProgressWidget& bar, float duration);
  void HideEmployeee(const EmployeeController& employee);
  void UpdateProgress(EmployeeController& employee, float progress);

  bool IsHandedOut(const EmployeesProgressWidget& bar) const;
  const std::vector<EmployeesProgressWidget*>& widgets() const { return _widgets; }

  engine::Camera* camera = nullptr;

 private:
  int IndexOf(const EmployeesProgressWidget& bar) const;
  void SwitchOffAndFree(EmployeesProgressWidget& bar);

  static inline EmployeesProgressSystem* _installed = nullptr;

  std::vector<EmployeesProgressWidget*> _widgets;
  std::vector<bool> _usage;
  EmployeesProgressWidget* _template = nullptr;
};

}  // namespace economy
