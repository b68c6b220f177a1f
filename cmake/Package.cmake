# `make package`: a .deb of what cmake/Install.cmake installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Game-master tool for POL (Ultima Online server emulator) shards")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Types game-master commands into the game client's window, offers item, NPC and location catalogues\n"
  "with item pictures and a radar map read from the client's files, and reads and edits the server's\n"
  "text files (NPC and item templates, accounts).")
set(CPACK_PACKAGE_CONTACT "Quillmark maintainers <quillmark@invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binaries link against, with their versions, from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Nothing is added by hand: Debian's libqt6gui6 carries the X11 platform plugin itself, and the test in
# tests/install proves the window opens with these dependencies alone.
include(CPack)
