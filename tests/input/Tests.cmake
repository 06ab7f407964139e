shopfront_test_suite(input
  input/CameraMovementControllerTest.cpp
  input/CameraZoomControllerTest.cpp
  input/SelectSystemTest.cpp
  input/InputRigTest.cpp
  input/FilteredInputModuleTest.cpp
)
