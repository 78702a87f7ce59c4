#pragma once

// The costliest lines a script can write, each after the land it needs: any
// of these runs for many seconds, so a run of one that ends soon was stopped.

inline constexpr const char* CustomObjectsOnOneCell =
    "ISLAND=1,2,0,5,60,60,60,60\r\nOBJECT=32767,1,1,1,0,0,127,127\r\n";
inline constexpr const char* ThousandsOfIslands = "ISLAND=32767,3,127,5,0,0,127,127\r\n";
inline constexpr const char* DenseWildiesOnOneCell = "ISLAND=1,2,0,5,60,60,60,60\r\nWILDIES=3276700,0,0,127,127\r\n";
