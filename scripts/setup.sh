# What the viewer's build and run need, and what the tests, benchmarks, fuzz runs,
# screenshots and package checks need besides; installed when missing by install_for_run
# and install_for_tests. Sourced by the run, test, bench and fuzz scripts.
run_packages=(
  g++ cmake make pkg-config qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n
  qt6-tools-dev qt6-l10n-tools
  libsimpleini-dev libicu-dev fonts-dejavu-core fonts-liberation2
  xvfb xauth x11-utils imagemagick
)
test_packages=(
  libgtest-dev libbenchmark-dev libxcb1-dev libxcb-xtest0-dev time clang libclang-rt-14-dev
  xdotool openbox weston xwayland xclip
  dbus at-spi2-core python3 python3-gi gir1.2-atspi-2.0
  desktop-file-utils appstream dpkg-dev file lintian man-db
)

install_missing() {
  local missing=() package sudo_cmd=""
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
}
install_for_run() { install_missing "${run_packages[@]}"; }
install_for_tests() { install_missing "${run_packages[@]}" "${test_packages[@]}"; }

# Configures build/ without the tests and builds only the program with its sample data set
# and pictures: what a first run needs, and no more.
build_program() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENNIC_WERROR=ON -DBUILD_TESTING=OFF \
    >/dev/null
  cmake --build build -j 2 --target Brennic20Esp sample_data
}

# Configures and builds into build/ with both cores; a warning fails the build, and so
# does a missing program that a test on a display needs.
build_project() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENNIC_WERROR=ON -DBUILD_TESTING=ON \
    -DBRENNIC_REQUIRE_DISPLAY_TESTS=ON >/dev/null
  cmake --build build -j 2
}

# Configures and builds build-asan/: every test under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets.
build_sanitized() {
  cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRENNIC_SANITIZE=ON -DBRENNIC_FUZZ=ON -DBRENNIC_WERROR=ON -DBRENNIC_REQUIRE_DISPLAY_TESTS=ON \
    >/dev/null
  cmake --build build-asan -j 2
}
