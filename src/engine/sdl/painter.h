// Draws frames with an SDL renderer.
#pragma once

#include <span>
#include <vector>

#include "engine/sdl/texture_cache.h"

namespace engine::sdl {

// It and the renderer must outlive the pictures.
class Painter : public Graphics {
public:
    Painter(SDL_Renderer* renderer, const Files& files);

    void prepare(const std::shared_ptr<Image>& image) override { textures_.prepare(*image); }
    Size measure(const Lettering& lettering) override;
    bool load(const DrawList& frame) override { return textures_.load(frame); }
    // Leaves the frame in the back buffer.
    void draw(const DrawList& frame) override;

private:
    using Vertices = std::span<const DrawList::Vertex>;

    void draw_batch(const DrawList& frame, const DrawList::Batch& batch);
    void fit(Vertices quad, const TextureCache::Piece& piece, const Rect& clip);
    void draw_quads(SDL_Texture* texture, Vertices quads);

    SDL_Renderer* renderer_;
    bool software_;
    Typesetter typesetter_;
    TextureCache textures_;
    std::vector<int> indices_;
    std::vector<DrawList::Vertex> fitted_;
};

}  // namespace engine::sdl
