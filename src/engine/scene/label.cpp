/*
 * Shows text as a sprite, asking the assets for a new image only when the text really changes.
 */
#include "engine/scene/label.h"

#include "engine/assets/assets.h"

namespace engine {

Label::Label(std::string text, TextStyle style) : lettering_{std::move(text), std::move(style)} {
    set_image(assets().image(lettering_));
}

void Label::set_text(std::string text) {
    if (text == lettering_.text) return;
    lettering_.text = std::move(text);
    set_image(assets().image(lettering_));
}

}  // namespace engine
