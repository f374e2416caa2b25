#pragma once
// What the whole-process benchmarks on an X server share (bench/StartUpRace.cpp,
// bench/LibraryOpenRace.cpp): an X connection that watches windows being mapped and tells
// whose they are, a fresh directory for each run's state, and the median.

#include <fcntl.h>
#include <ftw.h>
#include <linux/magic.h>
#include <poll.h>
#include <signal.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xrace {

using TClock = std::chrono::steady_clock;

// A program that maps nothing within this time has failed.
constexpr auto kMapTimeout = std::chrono::seconds(60);

struct TXcbFree {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using TXcbReply = std::unique_ptr<T, TXcbFree>;

// A window mapped, and when the server's notice of it arrived.
struct TMapped {
  xcb_window_t window;
  TClock::time_point arrived;
};

class TServer {
 public:
  TServer() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_) != 0) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Maps of top-level windows, and the answers to pings (sent to the root window).
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    pidAtom_ = Atom("_NET_WM_PID");
    protocolsAtom_ = Atom("WM_PROTOCOLS");
    pingAtom_ = Atom("_NET_WM_PING");
    xcb_flush(connection_);
  }
  ~TServer() { xcb_disconnect(connection_); }
  TServer(const TServer&) = delete;
  TServer& operator=(const TServer&) = delete;

  bool Connected() const { return xcb_connection_has_error(connection_) == 0; }
  xcb_connection_t* Connection() const { return connection_; }
  xcb_window_t Root() const { return root_; }

  // Waits for a window of process pid other than except, not an override-redirect pop-up,
  // to be mapped; nothing when the process ends or the time runs out first.
  std::optional<TMapped> WaitForMap(pid_t pid, xcb_window_t except = XCB_WINDOW_NONE) {
    std::optional<TMapped> mapped;
    Wait(pid, [&](const xcb_generic_event_t& event, TClock::time_point arrived) {
      if ((event.response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
      const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
      if (map.override_redirect != 0 || map.window == except || WindowPid(map.window) != pid) {
        return false;
      }
      mapped = TMapped{map.window, arrived};
      return true;
    });
    return mapped;
  }

  // Sends the window's owner a _NET_WM_PING and waits for its answer, which it gives once
  // its event loop has handled every event sent to it before; false when it gives none.
  bool Ping(pid_t pid, xcb_window_t window) {
    const uint32_t serial = ++pings_;
    xcb_client_message_event_t ping{};
    ping.response_type = XCB_CLIENT_MESSAGE;
    ping.format = 32;
    ping.window = window;
    ping.type = protocolsAtom_;
    ping.data.data32[0] = pingAtom_;
    ping.data.data32[1] = serial;  // the time stamp, given back in the answer
    ping.data.data32[2] = window;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&ping));
    xcb_flush(connection_);
    return Wait(pid, [&](const xcb_generic_event_t& event, TClock::time_point) {
      if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
      const auto& answer = reinterpret_cast<const xcb_client_message_event_t&>(event);
      return answer.type == protocolsAtom_ && answer.data.data32[0] == pingAtom_ &&
             answer.data.data32[1] == serial;
    });
  }

  xcb_atom_t Atom(const char* name) {
    const TXcbReply<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr)};
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

 private:
  // Reads events until found takes one; false when the process ends, the connection breaks
  // or the time runs out first.
  template <typename Found>
  bool Wait(pid_t pid, Found found) {
    const auto deadline = TClock::now() + kMapTimeout;
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (TClock::now() < deadline) {
      while (TXcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        if (found(*event, TClock::now())) return true;
      }
      if (xcb_connection_has_error(connection_) != 0) return false;
      siginfo_t ended{};
      if (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
          ended.si_pid == pid) {
        return false;
      }
      poll(&descriptor, 1, 100);  // wakes for events; now and then to see the process
    }
    return false;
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
  xcb_atom_t protocolsAtom_ = XCB_ATOM_NONE;
  xcb_atom_t pingAtom_ = XCB_ATOM_NONE;
  uint32_t pings_ = 0;
};

inline int RemoveEntry(const char* path, const struct stat*, int, FTW*) {
  return std::remove(path);
}

// Fresh directories for one run: one for its temporary files and settings, on disk, and a
// runtime one for its sockets and locks on a memory file system where there is one, as a
// desktop session's runtime directory (/run/user/<uid>) is.
class TFreshState {
 public:
  TFreshState() : dir_(MakeDir(TemporaryBase())), runtimeDir_(MakeDir(RuntimeBase())) {}
  ~TFreshState() {
    for (const std::string& dir : {dir_, runtimeDir_}) {
      if (!dir.empty()) nftw(dir.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
  }
  TFreshState(const TFreshState&) = delete;
  TFreshState& operator=(const TFreshState&) = delete;
  bool Made() const { return !dir_.empty() && !runtimeDir_.empty(); }
  const std::string& Dir() const { return dir_; }
  const std::string& RuntimeDir() const { return runtimeDir_; }

 private:
  static std::string TemporaryBase() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr ? tmp : "/tmp";
  }
  static std::string RuntimeBase() {
    struct statfs fileSystem {};
    return statfs("/dev/shm", &fileSystem) == 0 && fileSystem.f_type == TMPFS_MAGIC
               ? "/dev/shm"
               : TemporaryBase();
  }
  // mkdtemp makes it closed to others, as a runtime directory must be.
  static std::string MakeDir(const std::string& base) {
    std::string pattern = base + "/xrace-XXXXXX";
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }

  std::string dir_;
  std::string runtimeDir_;
};

// Starts program in workDir with the state's directories as its temporary, runtime and
// configuration ones, on the X server alone (as on a desktop without Wayland), its error
// output discarded; more sets further variables ("NAME=value"). Gives its process id, or -1.
inline pid_t StartProgram(const TFreshState& state, const char* workDir, const char* program,
                          const std::vector<std::string>& more = {}) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(workDir) != 0) _exit(127);
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
    unsetenv(name);
  }
  setenv("TMPDIR", state.Dir().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", state.RuntimeDir().c_str(), 1);
  setenv("XDG_CONFIG_HOME", state.Dir().c_str(), 1);
  for (const std::string& variable : more) {
    const std::size_t equals = variable.find('=');
    setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
  }
  const int null = open("/dev/null", O_WRONLY);
  if (null >= 0) dup2(null, STDERR_FILENO);
  execl(program, program, static_cast<char*>(nullptr));
  _exit(127);
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace xrace
