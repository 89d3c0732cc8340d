// Draws frames with an SDL renderer.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/back_end.h"
#include "engine/scene/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl {

// It must outlive the pictures that it has drawn, and the renderer must outlive it.
class Painter : public Graphics {
public:
    Painter(SDL_Renderer* renderer, const Files& files);
    ~Painter() override;

    Size measure(const Lettering& lettering) override;
    // Leaves the frame in the back buffer.
    void draw(const DrawList& frame) override;

private:
    SDL_Texture* texture_of(Image& image, float density);
    SDL_Surface* rasterise(const Lettering& lettering, float density);
    void draw_quads(SDL_Texture* texture, const DrawList::Vertex* vertices, std::size_t count);

    SDL_Renderer* renderer_;
    const Files& files_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl
