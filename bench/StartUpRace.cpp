// Whole-process start-up of two programs on one X server, as a player meets it: each run
// is timed from just before the process starts to the server's MapNotify of its main
// window (the first window it maps itself, found by its _NET_WM_PID), seen from outside
// both programs. The run then ends the process and takes its CPU time and peak resident
// memory from the kernel. After one warm-up run of each, the two programs run in
// interleaved pairs, their order alternating; the medians of the paired ratios and each
// side's medians are printed.
//
// Usage: startup_race <pairs> <work-dir> <program> <floor>
//
// Both programs start in work-dir, without arguments, each run with fresh temporary,
// runtime and configuration directories, so that no run finds a lock, socket or setting
// left by another. Exits with status 1 when a program does not map its window.

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// A program that maps nothing within this time has failed.
constexpr auto kMapTimeout = std::chrono::seconds(60);

struct TRun {
  double wallMs;
  double cpuMs;
  double peakKb;
};

struct TXcbFree {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using TXcbReply = std::unique_ptr<T, TXcbFree>;

class TServer {
 public:
  TServer() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_) != 0) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    pidAtom_ = Atom("_NET_WM_PID");
    xcb_flush(connection_);
  }
  ~TServer() { xcb_disconnect(connection_); }
  TServer(const TServer&) = delete;
  TServer& operator=(const TServer&) = delete;

  bool Connected() const { return xcb_connection_has_error(connection_) == 0; }

  // Waits for a window of process pid, not an override-redirect pop-up, to be mapped and
  // returns when the server's notice arrived; nothing when the process ends or the time
  // runs out first.
  std::optional<TClock::time_point> WaitForMap(pid_t pid) {
    const auto deadline = TClock::now() + kMapTimeout;
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (TClock::now() < deadline) {
      while (TXcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        const auto arrived = TClock::now();
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (map->override_redirect == 0 && WindowPid(map->window) == pid) return arrived;
      }
      if (xcb_connection_has_error(connection_) != 0) return std::nullopt;
      siginfo_t ended{};
      if (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
          ended.si_pid == pid) {
        return std::nullopt;
      }
      poll(&descriptor, 1, 100);  // wakes for events; now and then to see the process
    }
    return std::nullopt;
  }

 private:
  xcb_atom_t Atom(const char* name) {
    const TXcbReply<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr)};
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  std::optional<pid_t> WindowPid(xcb_window_t window) {
    const TXcbReply<xcb_get_property_reply_t> reply{xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr)};
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
      return std::nullopt;
    }
    return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

int RemoveEntry(const char* path, const struct stat*, int, FTW*) {
  return std::remove(path);
}

// A fresh directory for one run's temporary files, sockets, locks and settings.
class TFreshState {
 public:
  TFreshState() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = tmp != nullptr ? tmp : "/tmp";
    pattern += "/startup-race-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
  }
  ~TFreshState() {
    if (!dir_.empty()) nftw(dir_.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
  }
  TFreshState(const TFreshState&) = delete;
  TFreshState& operator=(const TFreshState&) = delete;
  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
};

double Ms(const timeval& time) {
  return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

// One start of program in workDir, on the server; nothing when it maps no window.
std::optional<TRun> StartOnce(TServer& server, const char* workDir, const char* program) {
  const TFreshState state;
  if (state.Dir().empty()) return std::nullopt;
  const auto start = TClock::now();
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    if (chdir(workDir) != 0) _exit(127);
    // The X server alone, as on a desktop without Wayland; the platform the program
    // would pick there.
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
      unsetenv(name);
    }
    setenv("TMPDIR", state.Dir().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", state.Dir().c_str(), 1);
    setenv("XDG_CONFIG_HOME", state.Dir().c_str(), 1);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  const std::optional<TClock::time_point> mapped = server.WaitForMap(pid);
  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!mapped) return std::nullopt;
  return TRun{std::chrono::duration<double, std::milli>(*mapped - start).count(),
              Ms(usage.ru_utime) + Ms(usage.ru_stime), static_cast<double>(usage.ru_maxrss)};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: startup_race <pairs> <work-dir> <program> <floor>\n");
    return 1;
  }
  const int pairs = std::atoi(argv[1]);
  const char* workDir = argv[2];
  const char* sides[2] = {argv[3], argv[4]};
  TServer server;
  if (!server.Connected()) {
    std::fprintf(stderr, "startup_race: cannot open the display\n");
    return 1;
  }
  std::vector<TRun> runs[2];
  for (int pair = -1; pair < pairs; ++pair) {  // pair -1 warms up
    std::optional<TRun> run[2];
    for (int turn = 0; turn < 2; ++turn) {
      const int side = (pair + turn) % 2 == 0 ? 0 : 1;  // the order alternates
      run[side] = StartOnce(server, workDir, sides[side]);
      if (!run[side]) {
        std::fprintf(stderr, "startup_race: %s mapped no window\n", sides[side]);
        return 1;
      }
    }
    if (pair < 0) continue;
    for (int side = 0; side < 2; ++side) runs[side].push_back(*run[side]);
  }
  struct {
    const char* name;
    double TRun::*field;
    const char* unit;
  } const measures[] = {{"wall time", &TRun::wallMs, "ms"},
                        {"CPU time", &TRun::cpuMs, "ms"},
                        {"peak RSS", &TRun::peakKb, "kB"}};
  std::printf("start-up to the main window's MapNotify, %d pairs, medians\n", pairs);
  std::printf("%-10s %12s %12s %8s\n", "", "program", "floor", "ratio");
  for (const auto& measure : measures) {
    std::vector<double> values[2];
    std::vector<double> ratios;
    for (int i = 0; i < pairs; ++i) {
      for (int side = 0; side < 2; ++side) values[side].push_back(runs[side][i].*measure.field);
      ratios.push_back(runs[0][i].*measure.field / runs[1][i].*measure.field);
    }
    std::printf("%-10s %9.1f %s %9.1f %s %7.2fx\n", measure.name, Median(values[0]), measure.unit,
                Median(values[1]), measure.unit, Median(ratios));
  }
  return 0;
}
