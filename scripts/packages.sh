# The Debian packages the project needs, by use. Sourced by ./play and ./test.
SMASH_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config python3)
SMASH_DESKTOP_PACKAGES=(libglfw3-dev libgles-dev libegl-dev libopenal-dev libstb-dev fonts-dejavu-core
  fonts-noto-cjk)
SMASH_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev xvfb xauth desktop-file-utils xdotool x11-utils
  clang libclang-rt-dev firefox-esr)
SMASH_WEB_PACKAGES=(emscripten chromium)
# Node.js and npm: the machine's own node is fine; Debian's otherwise.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  SMASH_WEB_PACKAGES+=(nodejs npm)
fi
