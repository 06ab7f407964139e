#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testing_support {

// One Xvfb server for a window test, on a display number the server picks
// itself (-displayfd), so tests run side by side never race for one. The
// game's exit status reaches the test untouched: xvfb-run reports its own
// clean-up failures in the same status, which once turned a right answer
// into a failed test.
class VirtualDisplay {
 public:
  static bool Available() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

  explicit VirtualDisplay(const std::string& screen) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    _pid = ::fork();
    if (_pid == 0) {
      ::close(fds[0]);
      const int devNull = ::open("/dev/null", O_WRONLY);
      if (devNull >= 0) ::dup2(devNull, STDERR_FILENO);
      const std::string fd = std::to_string(fds[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    if (_pid > 0) _display = ReadDisplayNumber(fds[0]);
    ::close(fds[0]);
  }
  ~VirtualDisplay() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGTERM);
    ::waitpid(_pid, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Ready() const { return !_display.empty(); }
  // Prefix for a shell command line that runs on this display.
  std::string Environment() const { return "DISPLAY=:" + _display + " "; }

 private:
  // The server writes its number and a newline once it takes connections.
  static std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    while (::poll(&wait, 1, 20000) > 0) {
      char c;
      if (::read(fd, &c, 1) != 1) return "";
      if (c == '\n') return number;
      number += c;
    }
    return "";
  }

  pid_t _pid = -1;
  std::string _display;
};

}  // namespace testing_support
