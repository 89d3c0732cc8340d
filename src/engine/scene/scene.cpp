/*
 * Names a scene after its screen's class, without the namespaces, and notes that name in the
 * journal.
 */
#include "engine/scene/scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

#include "engine/journal.h"

namespace engine {

Scene::Scene(const std::type_info& screen) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(screen.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view full = readable ? readable.get() : screen.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    name = full.substr(full.rfind(':') + 1);
    note(Entry::Scene, name);
}

}  // namespace engine
