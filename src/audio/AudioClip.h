#pragma once

#include <string>

namespace audio {

// A sound of the library: its name is the key it is played by, the file is
// where a backend reads its samples (empty for clips that only tests play).
struct AudioClip {
  std::string name;
  std::string file;
};

}  // namespace audio
