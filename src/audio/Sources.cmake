# Sources of src/audio, listed one a line.
set(SHOPFRONT_AUDIO_SOURCES
  audio/AudioMixer.cpp
  audio/AudioPlayer.cpp
  audio/AudioSystem.cpp
  audio/MarketAudioSetup.cpp
  audio/RecordingAudioBackend.cpp
  audio/SilentAudioBackend.cpp
)
