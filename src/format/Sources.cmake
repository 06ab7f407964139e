# Sources of src/format, listed one a line.
set(SHOPFRONT_FORMAT_SOURCES
  format/DateTimeExtensions.cpp
  format/DescriptionCase.cpp
  format/DoubleExtensions.cpp
  format/ExtensionsUtil.cpp
  format/FloatExtensions.cpp
  format/IntExtensions.cpp
  format/TextFormat.cpp
  format/TimeExtensionsUtil.cpp
)
