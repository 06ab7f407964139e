// Purchase files (--buy): any text parses or is refused with a line number.
#include <cstdint>
#include <string>

#include "app/PurchaseScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  (void)app::PurchaseScript::Parse(text, "buy.txt", error);
  return 0;
}
