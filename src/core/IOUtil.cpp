/*
 * Wraps file access for the save and reports failure through return values and error texts.
 * Reading, writing and removing go through the durable file layer, while the folder checks and
 * listings use the standard filesystem library with error codes. Text and bytes share one path:
 * bytes are carried in a string, which keeps zero bytes because it stores its length.
 */
#include "core/IOUtil.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/DurableFile.h"

namespace core {

namespace fs = std::filesystem;

bool IOUtil::ExistsFile(const std::string& path) { return engine::DurableFile::Exists(path); }

bool IOUtil::SaveToFile(const std::string& path, const std::string& text, std::string* error) {
  return engine::DurableFile::Write(path, text, error);
}

bool IOUtil::SaveToFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  return engine::DurableFile::Write(path, std::string(bytes.begin(), bytes.end()), error);
}

std::optional<std::string> IOUtil::LoadStringFromFile(const std::string& path) {
  if (!ExistsFile(path)) return std::nullopt;
  return engine::DurableFile::Read(path);
}

std::optional<std::vector<uint8_t>> IOUtil::LoadBytesFromFile(const std::string& path) {
  auto text = LoadStringFromFile(path);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

bool IOUtil::RemoveFile(const std::string& path) { return engine::DurableFile::Remove(path); }

std::string IOUtil::WhyNotOpenable(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // Zero is a valid descriptor, so only negative values mean failure. errno is read at once,
  // before another call can change it.
  if (descriptor < 0) return std::strerror(errno);
  ::close(descriptor);
  return {};
}

std::string IOUtil::ProblemWithFolder(const std::string& folder) {
  std::error_code ec;
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) return "it is a file, not a folder";
  // An existing folder is not an error here and makes the call return false, so the result is
  // judged by the error code and a fresh directory test.
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    return "the folder cannot be created (" + (ec ? ec.message() : std::string("unknown reason")) + ")";
  }
  // Writing a small file is the only sure test (read-only mounts, permissions).
  const std::string probe = (fs::path(folder) / ".write-test").string();
  std::string error;
  if (!engine::DurableFile::Write(probe, "", &error)) return "the folder is not writable (" + error + ")";
  // Removes the probe so that it does not stay behind among the saves.
  RemoveFile(probe);
  return {};
}

// Gives an empty list when the folder cannot be opened. With ".bytes", "a.bytes" is listed as "a"
// when only names are wanted.
std::vector<std::string> IOUtil::ListFiles(const std::string& folder, const std::string& extension, bool justFilename) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = entry.path().filename().string();
    // The length test comes first, because the subtraction is unsigned and would wrap for a name
    // shorter than the extension.
    if (name.size() < extension.size() || name.compare(name.size() - extension.size(), extension.size(), extension)) {
      continue;
    }
    files.push_back(justFilename ? name.substr(0, name.size() - extension.size()) : entry.path().string());
  }
  // Directory order is unspecified, hence the sort. It runs on the finished strings, so the two
  // modes can differ: "a-1.bytes" sorts before "a.bytes", but "a" before "a-1".
  std::sort(files.begin(), files.end());
  return files;
}

// Gives an empty list when the folder cannot be opened, like ListFiles.
std::vector<std::string> IOUtil::ListFolders(const std::string& folder, bool justFolderName) {
  std::vector<std::string> folders;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_directory(ec)) continue;
    folders.push_back(justFolderName ? entry.path().filename().string() : entry.path().string());
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

}  // namespace core
