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

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>

#include "XRace.h"

namespace {

using xrace::TClock;

struct TRun {
  double wallMs;
  double cpuMs;
  double peakKb;
};

double Ms(const timeval& time) {
  return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

// One start of program in workDir, on the server; nothing when it maps no window.
std::optional<TRun> StartOnce(xrace::TServer& server, const char* workDir, const char* program) {
  const xrace::TFreshState state;
  if (!state.Made()) return std::nullopt;
  const auto start = TClock::now();
  const pid_t pid = xrace::StartProgram(state, workDir, program);
  if (pid < 0) return std::nullopt;
  const std::optional<xrace::TMapped> mapped = server.WaitForMap(pid);
  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!mapped) return std::nullopt;
  return TRun{std::chrono::duration<double, std::milli>(mapped->arrived - start).count(),
              Ms(usage.ru_utime) + Ms(usage.ru_stime), static_cast<double>(usage.ru_maxrss)};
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
  xrace::TServer server;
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
    std::printf("%-10s %9.1f %s %9.1f %s %7.3fx\n", measure.name, xrace::Median(values[0]),
                measure.unit, xrace::Median(values[1]), measure.unit, xrace::Median(ratios));
  }
  return 0;
}
