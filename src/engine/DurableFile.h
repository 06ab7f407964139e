#pragma once

#include <optional>
#include <string>

namespace engine {

// File writes that a crash or a full disk cannot half-finish: the text goes
// to a temporary file beside the target, is flushed to disk, then renamed
// over the target. Either the old content or the new one survives.
class DurableFile {
 public:
  // Writes `text` to `path`, creating the folder when missing. On failure
  // the old file is untouched and `error` (when given) says why. The new
  // file has `mode` from its first byte on (0600: the player's user only).
  static bool Write(const std::string& path, const std::string& text, std::string* error = nullptr,
                    unsigned mode = 0644);

  // The whole content, or none when the file does not exist or cannot be read.
  static std::optional<std::string> Read(const std::string& path);

  static bool Exists(const std::string& path);
  static bool Remove(const std::string& path);
  // Renames, replacing any file at `to`.
  static bool Move(const std::string& from, const std::string& to);
  static bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr);
  static bool CreateFolders(const std::string& folder);
};

}  // namespace engine
