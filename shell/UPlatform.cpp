/*
 * Chooses the windowing platform from the environment and the command line before the toolkit
 * starts. ChooseWindowPlatform gathers a TSession and hands it to ChoosePlatform. It applies the
 * result by setting QT_QPA_PLATFORM or by writing the notice to stderr.
 */
#include "UPlatform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// The toolkit takes "-platform NAME" and "--platform NAME" from the command line.
bool PlatformArgument(int argc, const char* const* argv) {
  // Starts at 1 to skip the program's name; only the two exact spellings count, so "-platform=xcb"
  // is not seen.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

const std::string_view kWaylandNotice =
    "Brennic 2.0: sesión Wayland sin servidor X (XWayland); las ventanas no pueden "
    "colocarse en sus lugares ni mantenerse encima de las demás.";

TPlatformChoice ChoosePlatform(const TSession& session) {
  // Not Wayland, or a platform already chosen: the empty choice leaves everything to the toolkit.
  if (!session.wayland || session.platformChosen) return {};
  if (session.xDisplay) return {"xcb", false};
  return {{}, true};
}

void ChooseWindowPlatform(int argc, const char* const* argv) {
  const char* sessionType = std::getenv("XDG_SESSION_TYPE");
  TSession session;
  session.wayland = IsSet("WAYLAND_DISPLAY") ||
                    (sessionType != nullptr && std::strcmp(sessionType, "wayland") == 0);
  session.platformChosen = IsSet("QT_QPA_PLATFORM") || PlatformArgument(argc, argv);
  session.xDisplay = IsSet("DISPLAY");
  const TPlatformChoice choice = ChoosePlatform(session);
  if (!choice.platform.empty()) ::setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
  if (choice.cannotPlace) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(kWaylandNotice.size()), kWaylandNotice.data());
  }
}
