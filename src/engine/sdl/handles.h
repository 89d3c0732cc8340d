// Owners for SDL's objects. Only sdl/'s own source files include this.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace engine::sdl {

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Handle = std::unique_ptr<T, Deleter<Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

// The bytes must outlive the stream.
inline SDL_RWops* stream_of(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace engine::sdl
