#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace agents_test {

// The shipped assets with the game data these tests were written against
// (data/GameData.json): retuning the shipped balance moves no number here.
// Built once per test program in a temporary folder that links to the
// shipped templates, texts and scenes.
class FixedAssets {
 public:
  static const std::string& Folder() {
    static const FixedAssets assets;
    return assets._folder;
  }

 private:
  FixedAssets() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("shopfront_agents_assets_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(SHOPFRONT_ASSETS_DIR)) {
      if (entry.path().filename() == "GameData.json") continue;
      fs::create_symlink(fs::absolute(entry.path()), folder / entry.path().filename());
    }
    fs::copy_file(fs::path(SHOPFRONT_TESTS_DIR) / "agents" / "data" / "GameData.json", folder / "GameData.json");
    _folder = folder.string();
  }
  ~FixedAssets() {
    std::error_code ec;
    std::filesystem::remove_all(_folder, ec);
  }

  std::string _folder;
};

}  // namespace agents_test
