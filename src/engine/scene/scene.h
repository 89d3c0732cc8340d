// The root of one screen's nodes.
#pragma once

#include <memory>
#include <typeinfo>

#include "engine/scene/node.h"

namespace engine {

class Scene : public Node {
public:
    // Named after the screen's class.
    explicit Scene(const std::type_info& screen);

    // A change away from it has been accepted: it is still drawn, but its timers and call-backs no longer run.
    bool leaving() const { return leaving_; }

private:
    friend class Director;
    bool leaving_ = false;
};

using ScenePtr = std::unique_ptr<Scene>;

// A new scene whose only child is a new `Screen`.
template <class Screen>
ScenePtr scene_of() {
    auto scene = std::make_unique<Scene>(typeid(Screen));
    scene->add<Screen>();
    return scene;
}

}  // namespace engine
