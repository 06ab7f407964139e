/*
 * Checks that settings written to a JSON file come back with the same values, and that numbers too
 * large for the requested type yield the caller's default.
 */
#include "engine/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("shopfront_settings_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string Path() const { return (folder / "settings.json").string(); }

  fs::path folder;
};

TEST_F(SettingsTest, ValuesSurviveASaveAndALoad) {
  engine::Settings settings(Path());
  settings.SetInt("TutComplete", 1);
  settings.SetBool("Music", false);
  settings.SetFloat("Volume", 0.25f);
  settings.SetString("Name", "corner shop");
  ASSERT_TRUE(settings.Save());
  // A second object on the same path, so the values can only come from the file.
  engine::Settings again(Path());
  again.Load();
  EXPECT_EQ(again.GetInt("TutComplete"), 1);
  // The default is the opposite of the saved value, so a lost entry would show.
  EXPECT_FALSE(again.GetBool("Music", true));
  EXPECT_FLOAT_EQ(again.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(again.GetString("Name"), "corner shop");
}

TEST_F(SettingsTest, NumbersBeyondTheirTypeTakeTheDefault) {
  // Converting these to int or float would be undefined behaviour.
  std::ofstream(Path()) << R"({"Huge":1e300,"Wide":5000000000,"Negative":-1e40,"Fine":3})";
  engine::Settings settings(Path());
  settings.Load();
  EXPECT_EQ(settings.GetInt("Huge", 7), 7);
  EXPECT_FLOAT_EQ(settings.GetFloat("Huge", 7), 7);
  EXPECT_FLOAT_EQ(settings.GetFloat("Negative", 7), 7);
  EXPECT_EQ(settings.GetInt("Wide", 7), 7);
  EXPECT_EQ(settings.GetInt("Fine", 7), 3);
}

}  // namespace
