// Pencil-mark grids for the almost locked sets', forcing chains' and other
// expert finders' tests: each a state of a puzzle of the graders' reference
// file made by the batch mode's generator, at which the named technique is
// the first of the technique table to make progress.
#pragma once

namespace expert_grids {

inline constexpr const char* kAlsXz =
    "{256} {246} {125} 9 {24} 3 7 {48} {1458}\n"
    "{279} {2479} {1247} 8 5 {24} {14} 3 6\n"
    "8 3 {45} 6 1 7 9 2 {45}\n"
    "{267} {267} 3 {2457} 8 {59} {146} {79} {14}\n"
    "{267} 1 9 {247} 3 {24} {468} 5 {48}\n"
    "4 5 8 {17} 6 {19} 2 {79} 3\n"
    "{59} {489} 6 {125} {249} {15} 3 {48} 7\n"
    "1 {24} {245} 3 7 8 {45} 6 9\n"
    "3 {789} {57} {45} {49} 6 {458} 1 2\n";

// Two restricted commons, 2 and 5.
inline constexpr const char* kAlsXzDoubly =
    "1 {457} {3478} 2 {35789} {3589} {379} 6 {45}\n"
    "2 9 {478} {378} {58} 6 {37} {14} {145}\n"
    "{357} {57} 6 1 4 {359} {79} 8 2\n"
    "{39} 8 {39} 5 6 7 {24} {124} {14}\n"
    "4 1 5 {38} {238} {238} 6 7 9\n"
    "{67} {67} 2 {49} {19} {149} 8 5 3\n"
    "{579} {257} 1 6 {23579} {2359} {245} {24} 8\n"
    "{5689} {2456} {49} {489} {12589} {12589} {125} 3 7\n"
    "{578} 3 {47} {478} {12578} {12458} {125} 9 6\n";

inline constexpr const char* kAlsXyWing =
    "{256} {246} {1245} 9 {24} 3 7 {48} {1458}\n"
    "{279} {2479} {1247} 8 5 {247} {14} 3 6\n"
    "8 3 {457} 6 1 {47} 9 2 {45}\n"
    "{267} {267} 3 {2457} 8 {59} {146} {79} {14}\n"
    "{267} 1 9 {247} 3 {24} {468} 5 {48}\n"
    "4 5 8 {17} 6 {19} 2 {79} 3\n"
    "{59} {489} 6 {125} {249} {15} 3 {48} 7\n"
    "1 {24} {245} 3 7 8 {45} 6 9\n"
    "3 {4789} {457} {45} {49} 6 {458} 1 2\n";

}  // namespace expert_grids
