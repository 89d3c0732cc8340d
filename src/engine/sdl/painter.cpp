/*
 * Draws a frame batch by batch with SDL_RenderGeometry. The frame's textures are loaded first;
 * then, for each piece of a batch's image, fit cuts the quads to what that piece holds and
 * collects them in fitted_, and draw_quads sends them off in one call. fitted_ and indices_ are
 * kept between calls to reuse their memory. A software renderer gets smaller or more tightly cut
 * quads.
 */
#include "engine/sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

using Vertex = DrawList::Vertex;
// draw_quads passes these vertices to SDL by a cast, so the layouts must agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

// The software renderer overflows, and crashes, on a large textured triangle. Upright quads it copies whole.
constexpr float LongestSoftwareSide = 192;

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A renderer that cannot describe itself is treated as software.
    return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// The texture cache is given the typesetter, which must therefore be declared before it.
Painter::Painter(SDL_Renderer* renderer, const Files& files)
    : renderer_(renderer),
      software_(is_software(renderer)),
      typesetter_(files),
      textures_(renderer, files, typesetter_) {}

Size Painter::measure(const Lettering& lettering) {
    const double margins = 2 * lettering.style.outline;  // the outline only adds a margin
    const auto pixels = typesetter_.measure(lettering);
    return pixels ? Size{pixels->x + margins, pixels->y + margins} : Size{};
}

// Cuts a quad down to the part of its picture that a texture holds, in pieces that the renderer can draw.
void Painter::fit(Vertices quad, const TextureCache::Piece& piece, const Rect& clip) {
    const Rect& part = piece.part;
    const Vertex& corner = quad[0];
    const Vec2 span = quad[2].uv - corner.uv;
    // Maps picture coordinates to the screen; corners 1 and 3 lie along the quad's two sides from
    // corner 0. If 100 pixels show 0.25 to 0.75 of the picture, the axis is 200 pixels long, and
    // the next line moves the origin 50 pixels back from the corner.
    Transform to_pixels{(quad[1].position - corner.position) * (1 / span.x),
                        (quad[3].position - corner.position) * (1 / span.y), corner.position};
    to_pixels.origin -= to_pixels.turn(corner.uv);
    // The span is negative for a mirrored quad, hence the centre and absolute sizes.
    Rect shown = Rect::around(corner.uv + span * 0.5, {std::abs(span.x), std::abs(span.y)}).cut_to(part);

    const bool upright =
        to_pixels.x_axis.y == 0 && to_pixels.y_axis.x == 0 && to_pixels.x_axis.x > 0 && to_pixels.y_axis.y > 0;
    if (software_ && upright) {  // it would stretch all of a huge picture before clipping it
        const Vec2 from = to_pixels.undo({clip.x, clip.y});
        const Vec2 to = to_pixels.undo({clip.right(), clip.top()});
        shown = shown.cut_to({from, Size{to.x - from.x, to.y - from.y}});
    }
    const auto pieces_along = [&](Vec2 side) {
        // A side of 500 pixels is cut into 1 + 2 = 3 pieces, each under the limit.
        return software_ && !upright ? 1 + static_cast<int>(distance(to_pixels.turn(side), {}) / LongestSoftwareSide)
                                     : 1;
    };
    const int columns = pieces_along({shown.width, 0});
    const int rows = pieces_along({0, shown.height});
    const Size cut{shown.width / static_cast<float>(columns), shown.height / static_cast<float>(rows)};
    const auto at = [&](double column, double row) {
        return Vec2{shown.x + column * cut.width, shown.y + row * cut.height};
    };

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!to_pixels.apply(Rect{at(column, row), cut}).meets(clip)) continue;
            // Corners go round the piece in the order that the indices in draw_quads expect.
            for (const Vec2 uv : {at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)}) {
                // First the place within the part, from 0 to 1, then within the texture. The clamp
                // keeps rounding from reaching texels outside the piece.
                const Vec2 in_texture{
                    piece.texels.x + piece.texels.width * std::clamp((uv.x - part.x) / part.width, 0.0F, 1.0F),
                    piece.texels.y + piece.texels.height * std::clamp((uv.y - part.y) / part.height, 0.0F, 1.0F)};
                fitted_.push_back({to_pixels.apply(uv), corner.rgba, in_texture});
            }
        }
    }
}

void Painter::draw_quads(SDL_Texture* texture, Vertices quads) {
    if (quads.empty()) return;
    const std::size_t needed = quads.size() / 4 * 6;
    // The indices are the same for any quads, so the list only grows and a shorter draw uses its
    // start. Quad 1 adds 4, 5, 6, 4, 6, 7.
    for (int quad = static_cast<int>(indices_.size() / 6); indices_.size() < needed; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
    }
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(quads.data()),
                       static_cast<int>(quads.size()), indices_.data(), static_cast<int>(needed));
}

void Painter::draw_batch(const DrawList& frame, const DrawList::Batch& batch) {
    // Lets a batch without an image go through the same loop, as a single piece.
    static constexpr TextureCache::Piece Untextured;
    std::span<const TextureCache::Piece> pieces{&Untextured, 1};
    if (batch.image) {
        const bool as_it_is = software_ || batch.image->lettering;
        pieces = textures_.view(*batch.image, as_it_is ? 1 : frame.pixels_per_texel(batch));
    }

    const SDL_Rect clip{whole(batch.clip.x), whole(batch.clip.y), whole(batch.clip.width), whole(batch.clip.height)};
    if (pieces.empty() || SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(renderer_, &clip);

    for (const TextureCache::Piece& piece : pieces) {
        if (piece.texture) {
            SDL_SetTextureBlendMode(piece.texture, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        }
        fitted_.clear();
        for (Vertices quads = frame.vertices(batch); !quads.empty(); quads = quads.subspan(4))
            fit(quads, piece, batch.clip);
        draw_quads(piece.texture, fitted_);
    }
}

void Painter::draw(const DrawList& frame) {
    // Must come first: view and first_shown are asked about this frame below.
    load(frame);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // This mode applies to untextured quads; textures have their own, set in draw_batch.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderClear(renderer_);
    for (const DrawList::Batch& batch : std::span(frame.batches()).subspan(textures_.first_shown())) {
        draw_batch(frame, batch);
    }
}

}  // namespace engine::sdl
