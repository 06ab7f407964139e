shopfront_test_suite(audio
  audio/AudioSystemTest.cpp
)
