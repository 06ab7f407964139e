shopfront_test_suite(app OWN_HEADERS
  app/BalanceTest.cpp
  app/BalanceSimulatorTest.cpp
  app/PlayerPolicyTest.cpp
  app/DrawListTest.cpp
  app/FigureAnimationTest.cpp
  app/FormatCommandsTest.cpp
  app/FrameTimingsTest.cpp
  app/HeadlessRunnerTest.cpp
  app/InputScriptTest.cpp
  app/PrimitiveMeshTest.cpp
  app/PurchaseScriptTest.cpp
  app/UiGalleryRunTest.cpp
  app/ViewCameraTest.cpp
  app/WorldLabelLookTest.cpp
  app/UiRenderTest.cpp
  app/WindowedRunTest.cpp
  app/SettingsAndPremiumWindowTest.cpp
  app/TouchPlayTest.cpp
  app/QuickTapWindowTest.cpp
  app/XTestWindowTest.cpp
  app/VipCarWindowTest.cpp
  app/TutorialWindowTest.cpp
  app/PhoneScreenWindowTest.cpp
  app/GuideWindowTest.cpp
  app/ContrastWindowTest.cpp
  app/MenuTextsWindowTest.cpp
  app/SplashRunTest.cpp
)

# The sound output needs SDL2_mixer, which comes with the window.
if(TARGET shopfront_sound)
  shopfront_test_suite(app_sound OWN_HEADERS
    app/SdlMixerBackendTest.cpp
  )
  target_link_libraries(app_sound_tests PRIVATE shopfront_sound)
endif()

# The window's pieces that need no window: only when the window is built.
if(TARGET shopfront_window)
  target_sources(app_tests PRIVATE app/ImageFileTest.cpp app/TtfTextMeasurerTest.cpp app/UiOccluderTest.cpp)
  target_link_libraries(app_tests PRIVATE shopfront_window)
endif()
