shopfront_test_suite(economy
  economy/GeneratorModelTest.cpp
  economy/CheckoutTest.cpp
  economy/CheckoutIncomeTest.cpp
  economy/MarketViewTest.cpp
  economy/MarketSaveTest.cpp
  economy/EmployeesProgressTest.cpp
)
