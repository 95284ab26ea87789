# SPDX-License-Identifier: GPL-3.0-or-later
# "cpack -G DEB" in a release build gives murmex_<version>_amd64.deb; dpkg-shlibdeps finds the
# libraries it depends on.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME murmex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Murmex-Calculator)
set(CPACK_PACKAGE_CONTACT "Murmex-Calculator <murmex-calculator@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "score calculator for the crossword tile game")
# One paragraph, its lines as the package's description shows them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Murmex-Calculator counts the points of the crossword tile game played on\n"
    "a 15 x 15 board with the German set of 102 tiles. The player mirrors a real\n"
    "game: tiles go from the bag to the rack and the board, every move is scored\n"
    "at once, candidate moves are kept in a best-first list, and games are saved\n"
    "and loaded. The program speaks German.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without hunspell's German dictionary the word check knows no compounds, and says nothing else.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, hunspell-de-de-frami, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
