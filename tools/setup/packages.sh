# The Debian packages the project needs, by purpose. Sourced by ./play and ./run-tests.
VD_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libcanberra-dev)
VD_RUNTIME_PACKAGES=(libqt6widgets6 qt6-qpa-plugins sound-theme-freedesktop fonts-liberation xdg-utils)
# The one formatter version the format check accepts (tools/check-format.sh);
# Debian names the package and its program alike.
VD_CLANG_FORMAT=clang-format-14
VD_TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
                  xvfb xauth xdotool imagemagick x11-utils weston qt6-wayland
                  desktop-file-utils appstream dpkg-dev file python3 zlib1g-dev "$VD_CLANG_FORMAT")
# The browser edition (./play --web, and its stage of ./run-tests): the build
# machine's compiler for the catalogue compiler, emscripten for the rest, node
# to serve the page; its tests besides: chromium, the fonts its dialogs are
# measured in, and npm for playwright-core (web/tests/package-lock.json).
# A node from elsewhere brings its own npm, which Debian's would conflict with.
VD_WEB_PACKAGES=(cmake ninja-build g++ emscripten nodejs)
VD_WEB_TEST_PACKAGES=(chromium fonts-liberation)
command -v npm >/dev/null 2>&1 || VD_WEB_TEST_PACKAGES+=(npm)
# Only for redrawing the pictures (tools/art/README.md); neither ./play nor
# ./run-tests needs them.
VD_ART_PACKAGES=(python3 python3-pil)
