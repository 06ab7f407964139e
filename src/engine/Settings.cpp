/*
 * Holds typed values in memory and mirrors them to a JSON file. Load replaces the whole store from
 * the file, and each change writes the whole store back, so Load has to run before the first
 * change or the older values are overwritten. The getters convert between a few types and
 * otherwise return the caller's default, so a missing key and an unsuitable type look the same to
 * the caller.
 */
#include "engine/Settings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/DurableFile.h"
#include "engine/Log.h"

namespace engine {
namespace {

bool IsInt(const nlohmann::json& value) {
  // Unsigned values are compared unsigned, because a huge one could turn negative as int64_t.
  // 3000000000 is no int here, so Load keeps it as a float.
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
  if (!value.is_number_integer()) return false;
  const auto v = value.get<int64_t>();
  return v >= INT32_MIN && v <= INT32_MAX;
}

// A number beyond the float range is dropped: converting it is undefined.
bool IsFloat(const nlohmann::json& value) {
  return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace

Settings::Settings(std::string filePath) : _filePath(std::move(filePath)) {}

void Settings::Load() {
  _values.clear();
  if (_filePath.empty()) return;
  auto text = DurableFile::Read(_filePath);
  if (!text) return;
  try {
    auto root = nlohmann::json::parse(*text);
    if (!root.is_object()) throw std::runtime_error("the root is not an object");
    // The int test comes before the float test, which whole numbers would pass as well. Nulls,
    // arrays, nested objects and numbers out of range are skipped, and the next Save writes the
    // file without them.
    for (auto& [key, value] : root.items()) {
      if (value.is_boolean())
        _values[key] = value.get<bool>();
      else if (IsInt(value))
        _values[key] = value.get<int>();
      else if (IsFloat(value))
        _values[key] = static_cast<float>(value.get<double>());
      else if (value.is_string())
        _values[key] = value.get<std::string>();
    }
  } catch (const std::exception& e) {
    // Drops whatever was stored before the error, so a damaged file never leaves a half-filled
    // store.
    _values.clear();
    const std::string kept = _filePath + ".damaged";
    DurableFile::Move(_filePath, kept);
    Log::Error("Settings file " + _filePath + " cannot be read (" + e.what() + "); it was kept as " + kept +
               " and the settings start empty.");
  }
}

bool Settings::Save() {
  if (_filePath.empty()) return true;
  nlohmann::json root = nlohmann::json::object();
  // A named pair, not a structured binding: Clang 14 cannot capture a binding in a lambda.
  for (const auto& entry : _values) {
    const std::string& key = entry.first;
    // The JSON value takes the stored type: a float 2 is written as 2.0 and loads as a float
    // again, not as an int.
    std::visit([&](const auto& v) { root[key] = v; }, entry.second);
  }
  std::string error;
  if (!DurableFile::Write(_filePath, root.dump(1), &error)) {
    Log::Error("Settings cannot be saved: " + error);
    return false;
  }
  return true;
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  if (auto v = std::get_if<int>(&it->second)) return *v;
  if (auto v = std::get_if<bool>(&it->second)) return *v ? 1 : 0;
  if (auto v = std::get_if<float>(&it->second)) {
    // Only a float in the int range converts; anything else is undefined.
    if (*v >= -2147483648.0f && *v < 2147483648.0f) return static_cast<int>(*v);
  }
  return defaultValue;
}

float Settings::GetFloat(const std::string& key, float defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  if (auto v = std::get_if<float>(&it->second)) return *v;
  // Ints beyond 16777216 may be rounded, since a float cannot hold each of them.
  if (auto v = std::get_if<int>(&it->second)) return static_cast<float>(*v);
  return defaultValue;
}

bool Settings::GetBool(const std::string& key, bool defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  if (auto v = std::get_if<bool>(&it->second)) return *v;
  if (auto v = std::get_if<int>(&it->second)) return *v != 0;
  // A stored float or string is not read as a flag, so 1.0 gives the default.
  return defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  if (auto v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

void Settings::SetInt(const std::string& key, int value) { Put(key, value); }
void Settings::SetFloat(const std::string& key, float value) { Put(key, value); }
void Settings::SetBool(const std::string& key, bool value) { Put(key, value); }
void Settings::SetString(const std::string& key, const std::string& value) { Put(key, value); }

// True whatever the stored type, so a getter may still return its default for this key.
bool Settings::HasKey(const std::string& key) const { return _values.count(key) > 0; }

void Settings::DeleteKey(const std::string& key) {
  // Deleting an absent key leaves the file untouched.
  if (_values.erase(key)) Save();
}

void Settings::DeleteAll() {
  _values.clear();
  Save();
}

void Settings::Put(const std::string& key, Value value) {
  // Replaces the old value together with its type, so SetString on an int key makes GetInt return
  // its default.
  _values[key] = std::move(value);
  Save();
}

}  // namespace engine
