#pragma once

#include <string>

// The bundled archipelago script that the tools run when given none.
std::string defaultScript();
