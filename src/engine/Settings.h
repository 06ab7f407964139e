#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// The key-value settings store: player switches and one-off flags that live
// outside the save file. Kept as a small JSON file in the persistent data
// folder and written durably, so a crash mid-write loses nothing.
class Settings {
 public:
  // An empty path keeps the store in memory only (tests).
  explicit Settings(std::string filePath = {});

  // Reads the file when there is one. A damaged file is kept aside as
  // "<file>.damaged", logged, and the store starts empty.
  void Load();
  // Writes the file; false (and a log line) when it cannot.
  bool Save();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  bool GetBool(const std::string& key, bool defaultValue = false) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;

  // Each Set writes the file at once: the values are rare, precious flags.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetBool(const std::string& key, bool value);
  void SetString(const std::string& key, const std::string& value);

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  const std::string& FilePath() const { return _filePath; }

 private:
  using Value = std::variant<int, float, bool, std::string>;
  void Put(const std::string& key, Value value);

  std::string _filePath;
  std::map<std::string, Value> _values;
};

}  // namespace engine
