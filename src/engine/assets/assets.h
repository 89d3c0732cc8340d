// Loads assets by relative path and caches them. What is absent or broken is noted once and comes back as null.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/back_end.h"

namespace engine {

struct Atlas;
struct ParticleRecipe;
struct SkeletonData;

class Assets {
public:
    Assets(const Files& files, Graphics& graphics) : files_(files), graphics_(graphics) {}

    bool exists(const std::string& path);
    // As `exists`, but notes a file that is not there.
    bool require(const std::string& path);

    // Also preloads: the picture is decoded ahead and kept until the next purge.
    std::shared_ptr<Image> image(const std::string& path);
    std::shared_ptr<Image> image(const Lettering& lettering);
    // Lets go of the pictures. Each lives on for as long as a node holds it.
    void purge_images();

    std::shared_ptr<const ParticleRecipe> particles(const std::string& path);
    std::shared_ptr<const Atlas> atlas(const std::string& path);
    std::shared_ptr<const SkeletonData> skeleton(const std::string& json_path, const std::string& atlas_path);

private:
    struct CachedImage {
        std::optional<Size> size;
        std::weak_ptr<Image> alive;
        std::shared_ptr<Image> kept;
    };
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<const T>>;

    template <class T, class Parser>
    std::shared_ptr<const T> load(Cache<T>& cache, const std::string& path, const Parser& parse);
    std::optional<Size> read_size(const std::string& path);

    const Files& files_;
    Graphics& graphics_;
    std::map<std::string, bool> present_;
    std::map<std::string, CachedImage> images_;
    Cache<ParticleRecipe> particles_;
    Cache<Atlas> atlases_;
    Cache<SkeletonData> skeletons_;
};

Assets& assets();

}  // namespace engine
