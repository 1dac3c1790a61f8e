#pragma once
// Exception types the engine core throws for misuse by game code.

#include <stdexcept>
#include <string>

namespace engine {

// An empty handle, or a handle to an object that has been destroyed, was dereferenced.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A routine was started on a component whose game object is not active in the hierarchy.
class InactiveHostError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A typed instantiation found no component of the requested type on the new root object.
class MissingComponentError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace engine
