shopfront_test_suite(format
  format/ExtensionsUtilTest.cpp
  format/TimeFormatTest.cpp
  format/TextFormatTest.cpp
  format/LocalizationKeysTest.cpp
  format/NumberExtensionsTest.cpp
)
