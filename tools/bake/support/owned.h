// A unique_ptr for objects of C libraries, which have their own functions to release them.
#pragma once

#include <memory>

namespace bake {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

}  // namespace bake
