/*
 * Looks up files, sizes pictures and parses data, remembering results by path. Failures are
 * remembered too, so a bad path costs one attempt and later calls return null straight away. For a
 * picture only the size is read here; graphics_ is told to prepare the rest.
 */
#include "engine/assets/assets.h"

#include <stdexcept>

#include "engine/assets/image_size.h"
#include "engine/journal.h"
#include "engine/particles/particle_recipe.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

bool Assets::exists(const std::string& path) {
    // The first answer stands for the life of this object: a file that turns up later still counts
    // as absent.
    const auto [entry, fresh] = present_.try_emplace(path);
    if (fresh) entry->second = files_.exists(path);
    return entry->second;
}

bool Assets::require(const std::string& path) {
    if (exists(path)) return true;
    note_missing(path, "no such file");
    return false;
}

std::optional<Size> Assets::read_size(const std::string& path) {
    if (!require(path)) return std::nullopt;
    // The size is nearly always at the very start, but a JPEG may carry a thumbnail before it.
    for (const std::size_t length : {std::size_t{1024}, Files::Whole}) {
        if (const auto size = image_size(files_.read(path, length).value_or(""))) return size;
    }
    note_missing(path, "not a PNG or JPEG picture");
    return std::nullopt;
}

std::shared_ptr<Image> Assets::image(const std::string& path) {
    const auto [entry, fresh] = images_.try_emplace(path);
    CachedImage& cached = entry->second;
    if (fresh) cached.size = read_size(path);
    if (!cached.size) return nullptr;

    // After a purge the weak pointer finds a picture that a node still holds, so that one is
    // shared again instead of a second being made and prepared.
    cached.kept = cached.alive.lock();
    if (!cached.kept) {
        cached.alive = cached.kept = std::make_shared<Image>(Image{path, *cached.size});
        graphics_.prepare(cached.kept);
    }
    return cached.kept;
}

// Not cached: each call measures the text and makes a new picture. The font is checked first, so a
// missing one is noted even for empty text.
std::shared_ptr<Image> Assets::image(const Lettering& lettering) {
    if (!require(lettering.style.font) || lettering.text.empty()) return nullptr;
    return std::make_shared<Image>(Image{{}, graphics_.measure(lettering), lettering});
}

void Assets::purge_images() {
    // The size stays in the entry, so asking for the picture again does not read the file for it.
    for (auto& [path, cached] : images_) cached.kept.reset();
}

template <class T, class Parser>
std::shared_ptr<const T> Assets::load(Cache<T>& cache, const std::string& path, const Parser& parse) {
    // A fresh entry holds null and keeps it if the file is absent or the parser throws. The next
    // call finds that entry and does not try again.
    const auto [entry, fresh] = cache.try_emplace(path);
    if (fresh && require(path)) {
        try {
            entry->second = std::make_shared<const T>(parse(files_.read(path, Files::Whole).value_or("")));
        } catch (const std::exception& error) {
            note_missing(path, error.what());
        }
    }
    return entry->second;
}

std::shared_ptr<const ParticleRecipe> Assets::particles(const std::string& path) {
    return load(particles_, path, parse_particle_recipe);
}

std::shared_ptr<const Atlas> Assets::atlas(const std::string& path) {
    // For "a/b.atlas" this is "a/". Without a slash rfind gives npos, which wraps to 0 when 1 is
    // added, so the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    return load(atlases_, path, [&](const std::string& text) { return parse_atlas(text, folder); });
}

std::shared_ptr<const SkeletonData> Assets::skeleton(const std::string& json_path, const std::string& atlas_path) {
    const auto regions = atlas(atlas_path);
    if (!regions) return nullptr;
    // A missing page is noted but does not stop the skeleton from loading.
    for (const std::string& page : regions->pages) require(page);
    return load(skeletons_, json_path,
                [&](const std::string& text) { return parse_skeleton(text, *regions, json_path); });
}

}  // namespace engine
