# Sources of src/input, listed one a line.
target_sources(shopfront_game PRIVATE
  input/CameraMovementController.cpp
  input/CameraZoomController.cpp
  input/InputRig.cpp
  input/MathUtil.cpp
  input/NativeBackButtonController.cpp
  input/SelectController.cpp
  input/SelectSystem.cpp
)
