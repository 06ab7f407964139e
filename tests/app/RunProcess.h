/*
 * Runs a command through the shell and returns its exit code with both streams as text: standard
 * output comes through the pipe, standard error through a temporary file read after the command
 * ends.
 */
#pragma once

#include <sys/wait.h>
#include <cstdio>
#include <string>

namespace testing_support {

struct ProcessResult {
  int exitCode = -1;
  std::string output;  // standard output
  std::string errors;  // standard error
};

// Runs a shell command line, capturing both streams.
inline ProcessResult RunProcess(const std::string& commandLine) {
  static int counter = 0;
  const std::string errorFile =
      "/tmp/shopfront_test_stderr_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  ProcessResult result;
  FILE* pipe = ::popen((commandLine + " 2>" + errorFile).c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  const int status = ::pclose(pipe);
  // A shell ended by a signal has no exit code and gives -1, the same as a pipe that could not be
  // opened.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* err = std::fopen(errorFile.c_str(), "r")) {
    while ((n = std::fread(buffer, 1, sizeof buffer, err)) > 0) result.errors.append(buffer, n);
    std::fclose(err);
  }
  std::remove(errorFile.c_str());
  return result;
}

// Trailing newlines go first, so "a\nb\n\n" gives "b"; text with nothing but newlines gives an
// empty string.
inline std::string LastLine(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
  const auto newline = trimmed.find_last_of('\n');
  return newline == std::string::npos ? trimmed : trimmed.substr(newline + 1);
}

}  // namespace testing_support
