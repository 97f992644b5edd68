// Key scripts for the editor tests: a list of key codes in which kExt marks
// the next number as the scan code of an extended key.
#pragma once

#include <cstddef>
#include <vector>

#include "gridwright/platform/test_host.h"

namespace key_script {

constexpr int kEnter = 13, kEsc = 27, kTab = 9, kBackspace = 8;
constexpr int kExt = -1;

inline void queue(platform::TestHost& host, const std::vector<int>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == kExt && i + 1 < keys.size())
            host.extended(keys[++i]);
        else
            host.key(keys[i]);
    }
}

}  // namespace key_script
