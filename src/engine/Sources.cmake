# Sources of src/engine, listed one a line.
target_sources(shopfront_engine PRIVATE
  engine/Component.cpp
  engine/ComponentRegistry.cpp
  engine/DurableFile.cpp
  engine/Engine.cpp
  engine/Input.cpp
  engine/Log.cpp
  engine/Random.cpp
  engine/Resources.cpp
  engine/RoutineRunner.cpp
  engine/Scene.cpp
  engine/SceneObject.cpp
  engine/Settings.cpp
  engine/SystemClock.cpp
  engine/TemplateNode.cpp
  engine/Transform.cpp
)
