#pragma once
// A collaborator that a scene hands over after construction (scenes are built in steps,
// so not every part exists when its user is made) is checked once at start-up: a
// missing one stops the start with a message naming it, never a silent skip.
#include <stdexcept>
#include <string>

namespace eng {

template <class T>
T& required(T* p, const char* owner, const char* what) {
    if (!p) throw std::logic_error(std::string(owner) + ": missing " + what);
    return *p;
}

}  // namespace eng
