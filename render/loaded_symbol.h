// A function of a library opened with dlopen, looked up by its name into a
// pointer of its own type.
#pragma once

#include <dlfcn.h>

namespace render {

template <typename F>
bool bind(void* library, const char* name, F*& function) {
    function = reinterpret_cast<F*>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace render
