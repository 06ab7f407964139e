# Sources of src/economy, listed one a line.
target_sources(shopfront_game PRIVATE
  economy/CheckoutModel.cpp
  economy/CheckoutSystem.cpp
  economy/EmployeeController.cpp
  economy/EmployeesProgressWidget.cpp
  economy/EmployeesProgressSystem.cpp
  economy/GeneratorModel.cpp
  economy/MarketView.cpp
  economy/TemplateValues.cpp
  economy/ZoneFormulas.cpp
)
