#pragma once
// The windowing platform, chosen before the application object exists. The program places
// its windows at fixed places, keeps some on top and shows pinned ones without
// activation: X11 allows all three, Wayland none. On a Wayland session with an X server
// at hand (XWayland) the program therefore runs on X, unless the user chose a platform.

#include <string>
#include <string_view>

// What the environment and the command line say about the session.
struct TSession {
  bool wayland = false;         // WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland
  bool platformChosen = false;  // QT_QPA_PLATFORM set, or a -platform argument
  bool xDisplay = false;        // DISPLAY set
};

struct TPlatformChoice {
  std::string platform;      // the platform to run on; empty: the toolkit's own choice
  bool cannotPlace = false;  // say that the windows cannot be placed
};

TPlatformChoice ChoosePlatform(const TSession& session);

// The notice written to stderr when the program runs on Wayland without an X server.
extern const std::string_view kWaylandNotice;

// Reads the session from the environment and the arguments, sets the platform chosen and
// writes the notice when there is one. Call it before the application object exists.
void ChooseWindowPlatform(int argc, const char* const* argv);
