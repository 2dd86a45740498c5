/*
 * Finds an executable and starts it through two forks, so that the caller has only the short-lived
 * middle process to wait for. A pipe carries the result back: the grandchild writes its errno if
 * exec fails, and a successful exec closes the pipe with nothing written. The caller reads that
 * after reaping the middle process.
 */
#include "desktop/link_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace desktop {

std::string findProgram(const std::string& program) {
  if (program.empty()) return {};
  if (program.find('/') != std::string::npos)
    return access(program.c_str(), X_OK) == 0 ? program : std::string();
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // An empty entry, as in "/bin::/usr/bin", is skipped and not taken as the current directory.
    if (dir.empty()) continue;
    std::string full = dir + "/" + program;
    if (access(full.c_str(), X_OK) == 0) return full;
  }
  return {};
}

bool launchDetached(const std::string& program, const std::string& link, std::string* error) {
  std::string full = findProgram(program);
  if (full.empty()) {
    if (error) *error = program + " not found";
    return false;
  }
  // Reports whether the grandchild's exec worked: the pipe closes on exec.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    if (error) *error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  pid_t child = fork();
  if (child < 0) {
    if (error) *error = std::string("fork: ") + std::strerror(errno);
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    // The middle process exits at once, so the opener is nobody's zombie.
    close(report[0]);
    setsid();
    pid_t grandchild = fork();
    if (grandchild == 0) {
      int devnull = open("/dev/null", O_RDONLY);
      if (devnull >= 0) dup2(devnull, STDIN_FILENO);
      char* argv[] = {const_cast<char*>(full.c_str()), const_cast<char*>(link.c_str()), nullptr};
      execv(full.c_str(), argv);
      int e = errno;
      ssize_t ignored = write(report[1], &e, sizeof e);
      (void)ignored;
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  // The parent's own write end must be closed before the read below, which would otherwise never
  // see end of file after a successful exec.
  close(report[1]);
  int status = 0;
  waitpid(child, &status, 0);
  int execErrno = 0;
  // Blocks until the grandchild has either run exec (0 bytes) or failed (a whole int).
  ssize_t got = read(report[0], &execErrno, sizeof execErrno);
  close(report[0]);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (error) *error = "could not start " + full;
    return false;
  }
  if (got == ssize_t(sizeof execErrno)) {
    if (error) *error = "could not run " + full + ": " + std::strerror(execErrno);
    return false;
  }
  return true;
}

}  // namespace desktop
