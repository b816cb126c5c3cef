# `cpack -G DEB` in the build folder: one package with everything that
# `cmake --install` lays out, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VD_GAME_PROGRAM})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ${VD_GAME_NAME} developers")
set(CPACK_PACKAGE_CONTACT "The ${VD_GAME_NAME} developers <help@voskel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "warehouse-keeper puzzle game with 134 maps")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary line first and indents the rest as Debian wants it.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "You are the keeper of a warehouse: walk the grid, push the boxes one at a\n"
  "time and bring every box onto a target. A solver searches each map in the\n"
  "background and can replay its solution one push at a time.")
# The libraries the programs link (Qt 6, libcanberra, the C++ runtime) come
# from dpkg-shlibdeps. Qt loads its display plugins at run time, which no
# library scan can see, so those packages are named here: X11 and Wayland.
# The menus want the usual sans font, the dialogs a Times-like serif.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-dejavu-core")
# Event sounds need a sound theme; links open through xdg-open outside a full desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop, xdg-utils, fonts-liberation")

include(CPack)
