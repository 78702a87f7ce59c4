#pragma once

// A script that fails on some seeds and not others, in three different ways:
// one rectangle island somewhere along the top, player 0's site anywhere on
// land, player 1's only in the north-east corner.
//
// Seeds 1-20 with players ?, 1 and 2 give 40 successes in 60 runs: line 4
// finds no land 15 times, line 3 4 times, and line 4 faults once (seed 13, ?).

inline const char* const FickleScript =
    "PLAYERS=2\r\n"
    "ISLAND=1,2,0,100,RND(0-100),10,RND(27-127),30\r\n"
    "RSITE=0,1,0,0,0,127,127\r\n"
    "RSITE=1,1,0,100,0,127,40\r\n";

inline const char* const FickleNoLandLine3 = "Insufficient land for SOR! Error on Line 3 - RSITE=0,1,0,0,0,127,127";
inline const char* const FickleNoLandLine4 = "Insufficient land for SOR! Error on Line 4 - RSITE=1,1,0,100,0,127,40";
inline const char* const FickleFaultLine4 = "Error on Line 4 - RSITE=1,1,0,100,0,127,40";
