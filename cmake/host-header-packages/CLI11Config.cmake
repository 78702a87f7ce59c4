# CLI11 for the MinGW-w64 cross build: the host's header-only copy.
include(${CMAKE_CURRENT_LIST_DIR}/HostHeaderFolder.cmake)
rmg_host_header_target(CLI11::CLI11 CLI)
