# Sources of src/services, listed one a line.
set(SHOPFRONT_SERVICES_SOURCES
  services/AdNetworkControl.cpp
  services/AdsControl.cpp
  services/ScriptedVideoProvider.cpp
  services/AccountService.cpp
  services/LocalAccountService.cpp
  services/SignInDialog.cpp
  services/SplashScreen.cpp
)
