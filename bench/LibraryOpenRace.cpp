// The first opening of the design library as a player meets it, on an X server: the
// program is started, its main window mapped and its event loop idle (it has answered a
// ping), then Ctrl+D is pressed through the XTest extension and the run is timed from the
// key going down to the server's MapNotify of the program's next window, seen from outside
// the program. Each data home is a case: its designs file is what the program reads
// (XDG_DATA_HOME). After one warm-up run of each, the cases run in turn; the median,
// minimum and maximum of each are printed.
//
// Usage: library_open_race <runs> <work-dir> <program> <label>=<data-home>...
//
// The program starts in work-dir, without arguments, each run with fresh temporary,
// runtime and configuration directories. Exits with status 1 when a run maps no window.

#include <sys/wait.h>
#include <xcb/xtest.h>

#include <cstdio>

#include "XRace.h"

namespace {

using xrace::TClock;

constexpr xcb_keysym_t kControlL = 0xffe3;
constexpr xcb_keysym_t kLetterD = 0x0064;

// The keycode that gives keysym unshifted, or 0.
xcb_keycode_t KeyCode(xcb_connection_t* connection, xcb_keysym_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  const xrace::TXcbReply<xcb_get_keyboard_mapping_reply_t> mapping{xcb_get_keyboard_mapping_reply(
      connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr)};
  if (!mapping) return 0;
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
  for (int code = 0; code < count; ++code) {
    if (keysyms[code * mapping->keysyms_per_keycode] == keysym) {
      return static_cast<xcb_keycode_t>(setup->min_keycode + code);
    }
  }
  return 0;
}

void FakeKey(xcb_connection_t* connection, uint8_t type, xcb_keycode_t key) {
  xcb_test_fake_input(connection, type, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
}

// One run with the designs of dataHome: milliseconds from the key to the library's map.
std::optional<double> OpenOnce(xrace::TServer& server, const char* workDir, const char* program,
                               const std::string& dataHome) {
  xcb_connection_t* connection = server.Connection();
  const xcb_keycode_t control = KeyCode(connection, kControlL);
  const xcb_keycode_t letter = KeyCode(connection, kLetterD);
  if (control == 0 || letter == 0) return std::nullopt;
  const xrace::TFreshState state;
  if (!state.Made()) return std::nullopt;
  const pid_t pid = xrace::StartProgram(state, workDir, program, {"XDG_DATA_HOME=" + dataHome});
  if (pid < 0) return std::nullopt;
  std::optional<double> elapsed;
  if (const std::optional<xrace::TMapped> main = server.WaitForMap(pid)) {
    // The keys go to the main window, as a window manager would give it the focus; the
    // program has taken the focus and painted before the key comes.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, main->window, XCB_CURRENT_TIME);
    if (server.Ping(pid, main->window) && server.Ping(pid, main->window)) {
      FakeKey(connection, XCB_KEY_PRESS, control);
      xcb_flush(connection);
      const auto pressed = TClock::now();
      FakeKey(connection, XCB_KEY_PRESS, letter);
      FakeKey(connection, XCB_KEY_RELEASE, letter);
      FakeKey(connection, XCB_KEY_RELEASE, control);
      xcb_flush(connection);
      if (const std::optional<xrace::TMapped> library = server.WaitForMap(pid, main->window)) {
        elapsed = std::chrono::duration<double, std::milli>(library->arrived - pressed).count();
      }
    }
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr,
                 "usage: library_open_race <runs> <work-dir> <program> <label>=<data-home>...\n");
    return 1;
  }
  const int runs = std::atoi(argv[1]);
  const char* workDir = argv[2];
  const char* program = argv[3];
  struct TCase {
    std::string label;
    std::string dataHome;
    std::vector<double> times;
  };
  std::vector<TCase> cases;
  for (int at = 4; at < argc; ++at) {
    const std::string argument = argv[at];
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
      std::fprintf(stderr, "library_open_race: %s is no <label>=<data-home>\n", argv[at]);
      return 1;
    }
    cases.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}});
  }
  xrace::TServer server;
  if (!server.Connected()) {
    std::fprintf(stderr, "library_open_race: cannot open the display\n");
    return 1;
  }
  const xrace::TXcbReply<xcb_query_extension_reply_t> xtest{xcb_query_extension_reply(
      server.Connection(), xcb_query_extension(server.Connection(), std::strlen("XTEST"), "XTEST"),
      nullptr)};
  if (!xtest || xtest->present == 0) {
    std::fprintf(stderr, "library_open_race: the X server has no XTEST extension\n");
    return 1;
  }
  for (int run = -1; run < runs; ++run) {  // run -1 warms up
    for (TCase& each : cases) {
      const std::optional<double> elapsed = OpenOnce(server, workDir, program, each.dataHome);
      if (!elapsed) {
        std::fprintf(stderr, "library_open_race: %s: no window opened on Ctrl+D\n",
                     each.label.c_str());
        return 1;
      }
      if (run >= 0) each.times.push_back(*elapsed);
    }
  }
  std::printf("first Ctrl+D to the library window's MapNotify, %d runs\n", runs);
  std::printf("%-16s %10s %10s %10s\n", "", "median", "min", "max");
  for (const TCase& each : cases) {
    std::printf("%-16s %7.1f ms %7.1f ms %7.1f ms\n", each.label.c_str(), xrace::Median(each.times),
                *std::min_element(each.times.begin(), each.times.end()),
                *std::max_element(each.times.begin(), each.times.end()));
  }
  return 0;
}
