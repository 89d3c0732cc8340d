// A node that shows text.
#pragma once

#include "engine/scene/sprite.h"

namespace engine {

class Label : public Sprite {
public:
    Label(std::string text, TextStyle style);

    const std::string& text() const { return lettering_.text; }
    void set_text(std::string text);

private:
    Lettering lettering_;
};

}  // namespace engine
