// Input scripts (--input-script): any text parses or is refused.
#include <cstdint>
#include <string>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  (void)app::InputScript::Parse(text, "input.txt", error);
  return 0;
}
