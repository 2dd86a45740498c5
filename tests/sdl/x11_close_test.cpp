// The program in a real X window (on an Xvfb server the test starts), closed
// by another X client: asked to close, as a window manager does, or destroyed
// outright, as `xdotool windowclose` does. Either way the session ends as a
// close does: exit 0 and a finished recording that replays. Skipped where
// there is no Xvfb.
#if defined(VELMORA_PROGRAM) && VELMORA_PROGRAM_HAS_GAME && VELMORA_HAVE_HEADLESS && \
    VELMORA_TEST_HAS_X11
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/test_support.h"
// Last: Xlib's macros (None, Bool) would break the test headers' names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using Clock = std::chrono::steady_clock;

// Generous: a sanitizer build starts slowly on a busy machine. A hang fails, it does not stall.
constexpr auto kStartLimit = std::chrono::seconds(30);
constexpr auto kExitLimit = std::chrono::seconds(10);

// A child process, ended with `stop` if still running when it goes.
class Child {
 public:
  explicit Child(pid_t pid, int stop = SIGKILL) : pid_(pid), stop_(stop) {}
  ~Child() {
    if (pid_ <= 0) return;
    kill(pid_, stop_);
    waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // Its exit status once it ends within `limit`; nothing otherwise.
  std::optional<int> waitFor(Clock::duration limit) {
    for (auto end = Clock::now() + limit; Clock::now() < end;) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return status;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

 private:
  pid_t pid_;
  int stop_;
};

// Runs `command` with /bin/sh, without waiting.
pid_t spawn(const std::string& command) {
  pid_t pid = fork();
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Xvfb on a display number it picks itself; display() is empty where it cannot start.
class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, STDOUT_FILENO);
      dup2(devnull, STDERR_FILENO);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x960x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    server_ = std::make_unique<Child>(pid, SIGTERM);  // so that it takes its lock file away
    // It writes its display number once it takes clients; EOF when it could not start.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (poll(&p, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  const std::string& display() const { return display_; }

 private:
  std::unique_ptr<Child> server_;
  std::string display_;
};

// The program's top-level window once it is shown, or None.
Window findShownWindow(Display* x, const char* title, Clock::duration limit) {
  for (auto end = Clock::now() + limit; Clock::now() < end;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = None;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && found == None; ++i) {
        char* name = nullptr;
        XWindowAttributes a;
        if (XFetchName(x, children[i], &name) && name && std::string(name) == title &&
            XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable)
          found = children[i];
        if (name) XFree(name);
      }
      if (children) XFree(children);
    }
    if (found != None) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return None;
}

// Waits until `file` holds `text`: the recording's head is written once the game has its view.
bool waitForText(const std::string& file, const std::string& text, Clock::duration limit) {
  for (auto end = Clock::now() + limit; Clock::now() < end;) {
    if (testsupport::readFile(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// What a window manager sends when the player clicks the window's close box.
void askToClose(Display* x, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, w, False, NoEventMask, &e);
}

// The program's window may go while the test looks at it: that is no fault of the test's.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

struct CloseCase {
  const char* name;
  bool destroy;                     // destroyed outright, rather than asked to close
  std::chrono::milliseconds after;  // of play once the game has its view
};

TEST(X11Close, AClosedOrDestroyedWindowEndsTheSessionWithAFinishedRecording) {
  Xvfb server;
  if (server.display().empty()) GTEST_SKIP() << "no Xvfb here";
  const CloseCase cases[] = {
      {"asked to close", false, std::chrono::milliseconds(500)},
      {"destroyed while playing", true, std::chrono::milliseconds(500)},
      {"destroyed as soon as the game has its view", true, std::chrono::milliseconds(0)},
  };
  std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(server.display().c_str()),
                                                         XCloseDisplay);
  ASSERT_NE(connection, nullptr) << server.display();
  Display* x = connection.get();
  XErrorHandler before = XSetErrorHandler(ignoreXError);
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ScratchDir dir("velmora-x11-close-test");
    // A real X window: not the dummy driver this test program's own SDL uses. Leaks are
    // looked for on the dummy driver's runs: the X11 stack's own (D-Bus, Mesa) are not the game's.
    Child program(
        spawn("exec env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + server.display() +
              " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" VELMORA_PROGRAM
              "' --size 320x480 --record '" +
              dir.path("rec.txt") + "' >/dev/null 2>'" + dir.path("stderr.txt") + "'"));
    // Looked for once the game has its view: SDL may make the window anew for its renderer.
    ASSERT_TRUE(waitForText(dir.path("rec.txt"), "seed ", kStartLimit)) << dir.read("stderr.txt");
    Window w = findShownWindow(x, "Velmora", kStartLimit);
    ASSERT_NE(w, Window(None)) << dir.read("stderr.txt");
    std::this_thread::sleep_for(c.after);
    if (c.destroy)
      XDestroyWindow(x, w);
    else
      askToClose(x, w);
    XSync(x, False);
    std::optional<int> status = program.waitFor(kExitLimit);
    ASSERT_TRUE(status.has_value()) << "still running after the close";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status << "\n"
                                                                 << dir.read("stderr.txt");
    EXPECT_EQ(dir.read("stderr.txt").find("X Error"), std::string::npos) << dir.read("stderr.txt");
    std::string rec = dir.read("rec.txt");
    EXPECT_NE(rec.find("screen 320 480\n"), std::string::npos) << rec;
    EXPECT_TRUE(rec.size() >= 6 && rec.compare(rec.size() - 6, 6, "\nquit\n") == 0) << rec;
    EXPECT_EQ(std::system(("'" VELMORA_PROGRAM "' --headless --script '" + dir.path("rec.txt") +
                           "' >/dev/null 2>&1")
                              .c_str()),
              0);
  }
  connection.reset();
  XSetErrorHandler(before);
}

}  // namespace
#endif
