# Sources of src/format, listed one a line.
target_sources(shopfront_game PRIVATE
  format/DateTimeExtensions.cpp
  format/DoubleExtensions.cpp
  format/ExtensionsUtil.cpp
  format/FloatExtensions.cpp
  format/IntExtensions.cpp
  format/TextFormat.cpp
  format/TimeExtensionsUtil.cpp
)
