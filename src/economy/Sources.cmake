# Sources of src/economy, listed one a line.
set(SHOPFRONT_ECONOMY_SOURCES
  economy/CheckoutIncome.cpp
  economy/CheckoutModel.cpp
  economy/CheckoutSystem.cpp
  economy/EmployeeController.cpp
  economy/EmployeesProgressWidget.cpp
  economy/EmployeesProgressSystem.cpp
  economy/GeneratorModel.cpp
  economy/MarketView.cpp
  economy/ShopLevelLook.cpp
  economy/TemplateValues.cpp
  economy/ZoneFormulas.cpp
)
