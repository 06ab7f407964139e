/*
 * Wraps POSIX and std::filesystem calls into whole-file operations that report failure through
 * their return value. Write carries the guarantee and Copy goes through it, so its steps must keep
 * their order: temporary file, mode, data, fsync, rename, folder sync. No state is kept between
 * calls.
 */
#include "engine/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// "data/save.json" gives "data"; a bare "save.json" gives ".", the working folder.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// One write call may take only part of the text, so the loop goes on from what was accepted, and a
// call interrupted by a signal (EINTR) is repeated. On false, errno still holds the reason for the
// caller.
bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// A rename is recorded in the folder itself, so without this fsync a power cut could bring the old
// entry back. Best effort: a failure here is not reported.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

}  // namespace

bool DurableFile::Write(const std::string& path, const std::string& text, std::string* error, unsigned mode) {
  const std::string folder = FolderOf(path);
  if (!CreateFolders(folder)) {
    SetError(error, "cannot create folder " + folder + ": " + std::strerror(errno));
    return false;
  }
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) {
    SetError(error, "cannot create " + temporary + ": " + std::strerror(errno));
    return false;
  }
  // A temporary file left by a crash keeps its old mode through O_CREAT.
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
    const int modeErrno = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    SetError(error, "cannot restrict " + temporary + ": " + std::strerror(modeErrno));
    return false;
  }
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Kept before close and unlink, which may overwrite errno.
  const int writeErrno = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temporary.c_str());
    SetError(error, "cannot write " + temporary + ": " + std::strerror(writeErrno));
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    SetError(error, "cannot replace " + path + ": " + std::strerror(renameErrno));
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::optional<std::string> DurableFile::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  // An empty file sets the fail flag on `content`, not on `in`, so it gives an empty string rather
  // than none.
  if (in.bad()) return std::nullopt;
  return content.str();
}

bool DurableFile::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool DurableFile::Remove(const std::string& path) {
  std::error_code ec;
  return std::filesystem::remove(path, ec);
}

bool DurableFile::Move(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  SyncFolder(FolderOf(to));
  return true;
}

// The target gets Write's default mode 0644, whatever mode the source has.
bool DurableFile::Copy(const std::string& from, const std::string& to, std::string* error) {
  auto content = Read(from);
  if (!content) {
    SetError(error, "cannot read " + from);
    return false;
  }
  return Write(to, *content, error);
}

bool DurableFile::CreateFolders(const std::string& folder) {
  if (folder.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // create_directories also returns false for a folder that was already there, so the answer comes
  // from looking at the path afterwards.
  return std::filesystem::is_directory(folder, ec);
}

}  // namespace engine
