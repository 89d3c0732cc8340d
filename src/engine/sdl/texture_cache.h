// Turns pictures into textures. Each is decoded ahead on a worker thread and then rests packed. Only those drawn lately
// take up a texture, since a screen holds far more pictures than it ever shows at once.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/scene/draw_list.h"
#include "engine/sdl/typesetter.h"
#include "engine/sdl/worker.h"

namespace engine::sdl {

class PackedPixels;

// It and the renderer must outlive the pictures.
class TextureCache {
public:
    // Large pictures are held in square tiles that are used again and again: making a texture is slow where its memory
    // is new, and a tile's memory never is after the first few.
    static constexpr int Tile = 512;

    // A texture and what it holds of a picture.
    struct Piece {
        SDL_Texture* texture = nullptr;
        Rect part{0, 0, 1, 1};    // of the picture, as a share of it from its top left
        Rect texels{0, 0, 1, 1};  // where the texture holds that part, in the same way
    };

    TextureCache(SDL_Renderer* renderer, const Files& files, Typesetter& typesetter);

    void prepare(Image& image);
    // Gives the pictures of the frame their textures. False if some, for lack of time, are left for the next frame.
    bool load(const DrawList& frame);
    // Of the frame last loaded: the batches before this one are hidden beneath it, and have no textures.
    std::size_t first_shown() const { return first_shown_; }
    // Of a picture of the frame last loaded, until the next call; none if it is late, or broken, which has been noted.
    // One drawn at much less than its size comes shrunk, or it would be jagged.
    std::span<const Piece> view(Image& image, float pixels_per_texel);

private:
    struct Decoding;
    struct Picture;

    Picture& picture_of(Image& image);
    bool covers(const DrawList& frame, const DrawList::Batch& batch);
    // The picture at a lesser detail, which is asked for if it is drawn at a lesser size and `may_ask`.
    enum class Lesser { None, Coming, Ready };
    Lesser lesser_for(Picture& picture, float pixels_per_texel, bool may_ask);
    void upload(Image& image, float pixels_per_point, bool lesser);
    void upload_tiles(Picture& picture, const PackedPixels& pixels);
    Texture make_tile();
    Texture new_tile();
    Texture reuse_tile(std::uint64_t frames);
    void give_up(Picture& picture);
    // Not drawn by the last `frames` frames, this one included.
    bool undrawn_for(std::uint64_t last_drawn, std::uint64_t frames) const;
    void make_room();
    Picture* longest_undrawn_tiled(std::uint64_t frames) const;

    SDL_Renderer* renderer_;
    Uint32 format_;
    int tile_stride_;
    std::uint64_t frames_in_flight_;
    const Files& files_;
    Typesetter& typesetter_;
    std::vector<Picture*> resident_;
    struct SpareTile {
        Texture texture;
        std::uint64_t last_drawn;  // the frame
    };
    std::deque<SpareTile> spare_tiles_;
    std::size_t tiles_alive_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t first_shown_ = 0;
    std::array<Worker, 2> decoders_;
    std::size_t next_decoder_ = 0;
    Worker lessener_;  // of its own, so that a frame never waits for a decoder that is busy making a picture smaller
};

}  // namespace engine::sdl
