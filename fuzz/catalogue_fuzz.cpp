// Game data texts: a broken catalogue is a content error, never a crash.
#include <cstdint>
#include <string>

#include "core/ContentError.h"
#include "core/DataJsonSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  core::DataJsonSystem loader;
  core::DataJsonSystem::Catalogue catalogue;
  try {
    loader.LoadFromText(text, "GameData.json", {"FRUIT", "CHECKOUT1", "CHECKOUT2", "PARKING"}, catalogue);
  } catch (const core::ContentError&) {
  }
  return 0;
}
