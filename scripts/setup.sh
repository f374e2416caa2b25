# Installs what the build, the tests and the screenshots need, when it is missing.
# Sourced by the run and test scripts.
packages=(
  g++ cmake make pkg-config qt6-base-dev qt6-qpa-plugins libsimpleini-dev libicu-dev
  libgtest-dev libbenchmark-dev libxcb1-dev time clang libclang-rt-14-dev
  xvfb xauth x11-utils xdotool openbox imagemagick fonts-dejavu-core fonts-liberation2
  weston xwayland qt6-wayland xclip qt6-translations-l10n
  dbus at-spi2-core python3 python3-gi gir1.2-atspi-2.0
  desktop-file-utils appstream dpkg-dev file lintian man-db
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Configures and builds into build/ with both cores; a warning fails the build, and so
# does a missing program that a test on a display needs.
build_project() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENNIC_WERROR=ON \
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
