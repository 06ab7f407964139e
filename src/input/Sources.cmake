# Sources of src/input, listed one a line.
set(SHOPFRONT_INPUT_SOURCES
  input/CameraMovementController.cpp
  input/CameraZoomController.cpp
  input/FilteredInputModule.cpp
  input/InputRig.cpp
  input/MathUtil.cpp
  input/MarketPanBounds.cpp
  input/NativeBackButtonController.cpp
  input/SelectController.cpp
  input/SelectSystem.cpp
)
