# The host's own version check: it compares versions only, not the architecture.
include(/usr/share/cmake/CLI11/CLI11ConfigVersion.cmake)
