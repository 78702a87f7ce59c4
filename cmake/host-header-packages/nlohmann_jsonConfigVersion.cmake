# The host's own version check: it compares versions only, not the architecture.
include(/usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
