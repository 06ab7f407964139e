# Sources of src/game, listed one a line.
set(SHOPFRONT_GAME_SOURCES
  game/FrameOrder.cpp
  game/GamePlaySytem.cpp
  game/GameScene.cpp
  game/MarketSystem.cpp
  game/RewardedVideos.cpp
  game/SplashCanvas.cpp
  game/SplashScene.cpp
)
