// Turns pictures into textures. Each is decoded ahead on a worker thread and then rests packed. Only those drawn lately
// take up a texture, since a screen holds far more pictures than it ever shows at once.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/draw_list.h"
#include "engine/sdl/typesetter.h"
#include "engine/sdl/worker.h"

namespace engine::sdl {

// It and the renderer must outlive the pictures.
class TextureCache {
public:
    struct View {
        SDL_Texture* texture = nullptr;  // null: the picture is late, or broken, which has been noted
        Rect part{0, 0, 1, 1};           // the share of the picture that it holds; the rest is clear
    };

    TextureCache(SDL_Renderer* renderer, const Files& files, Typesetter& typesetter);

    void prepare(Image& image);
    // Gives the pictures of the frame their textures. False if some, for lack of time, are left for the next frame.
    bool load(const DrawList& frame);
    // Of a picture of the frame last loaded. One drawn at much less than its size comes shrunk, or it would be jagged.
    View view(Image& image, float pixels_per_texel);

private:
    struct Decoding;
    struct Picture;

    Picture& picture_of(Image& image);
    void upload(Image& image, float pixels_per_point);
    void make_room(std::size_t bytes);

    SDL_Renderer* renderer_;
    const Files& files_;
    Typesetter& typesetter_;
    std::vector<Picture*> resident_;
    std::uint64_t frame_ = 0;
    Worker decoder_;
};

}  // namespace engine::sdl
