// Draws frames with an SDL renderer. Pictures are decoded ahead on a worker thread.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/scene/draw_list.h"
#include "engine/sdl/typesetter.h"
#include "engine/sdl/worker.h"

namespace engine::sdl {

// The renderer must outlive the painter, and every picture that it has drawn.
class Painter : public Graphics {
public:
    Painter(SDL_Renderer* renderer, const Files& files);

    void prepare(const std::shared_ptr<Image>& image) override;
    Size measure(const Lettering& lettering) override;
    void load(const DrawList& frame) override;
    // Leaves the frame in the back buffer.
    void draw(const DrawList& frame) override;

private:
    using Vertices = std::span<const DrawList::Vertex>;

    SDL_Texture* texture_of(Image& image, float pixels_per_point);
    void upload_ahead();
    void draw_quads(SDL_Texture* texture, Vertices quads);
    Vertices in_small_pieces(Vertices quads, const Rect& clip);

    SDL_Renderer* renderer_;
    const Files& files_;
    bool software_;
    Typesetter typesetter_;
    std::deque<std::weak_ptr<Image>> to_upload_;
    std::vector<int> indices_;
    std::vector<DrawList::Vertex> pieces_;
    Worker decoder_;
};

}  // namespace engine::sdl
