// The settings store: any file content loads (or is kept aside) and the
// store then saves and reloads without a crash.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    const auto path =
        std::filesystem::temp_directory_path() / ("shopfront_settings_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    return path.string();
  }();
  const std::string path = folder + "/settings.json";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Settings settings(path);
  settings.Load();
  settings.Save();
  engine::Settings again(path);
  again.Load();
  std::filesystem::remove(path + ".damaged");
  return 0;
}
