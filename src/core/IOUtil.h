#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

// File helpers for the save. Writes are durable: the content goes to a
// temporary file beside the target, is flushed to disk and then renamed
// over the target, so a crash or a full disk leaves the old file whole.
class IOUtil {
 public:
  static bool ExistsFile(const std::string& path);
  // Creates the folder when missing. False (and `error` says why) when the
  // file could not be written; the old content is then untouched.
  static bool SaveToFile(const std::string& path, const std::string& text, std::string* error = nullptr);
  static bool SaveToFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  // None when the file does not exist or cannot be read.
  static std::optional<std::string> LoadStringFromFile(const std::string& path);
  static std::optional<std::vector<uint8_t>> LoadBytesFromFile(const std::string& path);
  static bool RemoveFile(const std::string& path);
  // Why an existing file cannot be opened for reading ("Permission
  // denied"), or empty when it can.
  static std::string WhyNotOpenable(const std::string& path);
  // Why `folder` cannot hold the save (not a folder, cannot be created, not
  // writable), or empty when it can. Creates it when missing.
  static std::string ProblemWithFolder(const std::string& folder);
  // Files of `folder` whose names end with `extension` (".bytes"), sorted;
  // full paths, or names without the extension when `justFilename`.
  static std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension, bool justFilename);
  // Sub-folders of `folder`, sorted; full paths or just their names.
  static std::vector<std::string> ListFolders(const std::string& folder, bool justFolderName);
};

}  // namespace core
