// Save texts: reading never crashes, and a save that reads writes back a
// text that reads to the same model (save -> load -> save is stable).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/JsonSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const core::JsonSystem json;
  core::SaveModel model;
  try {
    model = json.DeserializeObject(text);
  } catch (const core::SaveFormatError&) {
    return 0;
  }
  const std::string written = json.SerializeObject(model);
  const std::string again = json.SerializeObject(json.DeserializeObject(written));
  if (again != written) std::abort();
  return 0;
}
