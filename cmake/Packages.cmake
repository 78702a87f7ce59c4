# Packages made by CPack (`cmake --build BUILD --target package`): a Debian
# package on Linux, a zip folder for Windows.
set(CPACK_PACKAGE_NAME quenlor-rmg)
set(CPACK_PACKAGE_VENDOR "Quenlor RMG developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "random level generator for the god-game Quenlor")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-windows-x86_64)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_VENDOR})
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    # CPack puts the summary above this text.
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Generates levels for Quenlor from a short text script: land masses and
lakes, smoothing, each player's reincarnation site, stone heads, wildies,
trees and custom objects, with fixed values or random ranges.
.
The package holds the window quenlor-rmg, with a dragged preview of the
level, and the command-line tool quenlor-rmg-cli, which writes the same
levels without a display, plus the bundled example scripts.")
    # dpkg-shlibdeps reads the libraries from the programs themselves.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    if(RMG_BUILD_UI)
        # Qt loads its platform plugins at run time, out of dpkg-shlibdeps' sight.
        set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
    endif()
    execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE debian_architecture
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # Named as Debian names packages, and known here so that a test can find it.
    set(RMG_DEBIAN_PACKAGE
        ${CMAKE_BINARY_DIR}/${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${debian_architecture}.deb)
    cmake_path(GET RMG_DEBIAN_PACKAGE FILENAME CPACK_DEBIAN_FILE_NAME)
endif()

include(CPack)
