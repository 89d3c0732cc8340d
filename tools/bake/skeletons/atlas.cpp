/*
 * Collects images by group and, when the files are asked for, packs each group on as many pages as
 * it needs. Adding only stores an image, or gives one more region name to an equal one. Packing
 * offers the pieces, tallest first, to the open pages in turn and starts a new page when none has
 * room. Pages point at the stored entries, so these must stay put until the pictures and the text
 * are made.
 */
#include "bake/skeletons/atlas.h"

#include <algorithm>

#include "bake/pictures/encode.h"
#include "bake/support/files.h"

namespace bake {
namespace {

constexpr int Page_Side = 512;  // small, so that a piece on show brings few others into memory
// Blank pixels around each piece, so that smooth scaling does not mix in a neighbour's colours.
constexpr int Gap = 2;

// Its free spaces never overlap. The final size follows from what was placed, so a page with
// little on it comes out smaller than its side allows.
class Page {
public:
    // A piece that is too large for a page gets one of its own size.
    explicit Page(const Image& first)
        : spaces_{{Gap, Gap, std::max(Page_Side - Gap, first.width() + Gap),
                   std::max(Page_Side - Gap, first.height() + Gap)}} {}

    // Takes the smallest free space that fits, and splits what is left of it in two.
    bool place(const Atlas::Entry& entry) {
        // Each piece brings the gap on its right and bottom; the first space's offset gives the
        // gap at the page's left and top.
        const int width = entry.image.width() + Gap;
        const int height = entry.image.height() + Gap;
        std::ranges::stable_sort(spaces_, {}, [](const PixelBox& box) { return box.width * box.height; });
        const auto found = std::ranges::find_if(
            spaces_, [&](const PixelBox& box) { return box.width >= width && box.height >= height; });
        if (found == spaces_.end()) return false;

        // A copy, because the next line overwrites the original. A piece of 100 by 50 in a space
        // of 510 by 510 leaves 408 by 52 on its right and 510 by 458 below.
        const PixelBox space = *found;
        *found = {space.left + width, space.top, space.width - width, height};
        spaces_.push_back({space.left, space.top + height, space.width, space.height - height});
        placed_.push_back({&entry, space.left, space.top});
        width_ = std::max(width_, space.left + width);
        height_ = std::max(height_, space.top + height);
        return true;
    }

    Image image() const {
        Image page(width_, height_);
        for (const auto& [entry, left, top] : placed_) page.paste(entry->image, left, top);
        return page;
    }

    std::string description(const fs::path& file) const {
        std::string text = fmt::format("page {} {} {}\n", width_, height_, file.filename().string());
        for (const auto& [entry, left, top] : placed_) {
            for (const std::string& region : entry->regions) {
                text += fmt::format("region {} {} {} {} {}\n", left, top, entry->image.width(), entry->image.height(),
                                    region);
            }
        }
        return text;
    }

private:
    struct Placed {
        const Atlas::Entry* entry;
        int left;
        int top;
    };

    std::vector<PixelBox> spaces_;
    std::vector<Placed> placed_;
    int width_ = 0;
    int height_ = 0;
};

// The space beside a piece is only as high as the piece, so lower ones that come later can still
// use it.
std::vector<Page> pack(const std::vector<Atlas::Entry>& entries) {
    std::vector<const Atlas::Entry*> tallest_first;
    tallest_first.reserve(entries.size());
    for (const Atlas::Entry& entry : entries) tallest_first.push_back(&entry);
    std::ranges::stable_sort(tallest_first, std::greater(), [](const auto* entry) { return entry->image.height(); });

    std::vector<Page> pages;
    for (const Atlas::Entry* entry : tallest_first) {
        // The test does the placing, and stops at the first page that takes the piece. On a new
        // page it cannot fail, as the first space is made to fit.
        if (std::ranges::none_of(pages, [&](Page& page) { return page.place(*entry); })) {
            pages.emplace_back(entry->image).place(*entry);
        }
    }
    return pages;
}

}  // namespace

void Atlas::add(const std::string& group, const std::string& region, Image image) {
    std::vector<Entry>& entries = groups_[group];
    // Equal widths and equal pixels imply equal heights.
    const auto twin = std::ranges::find_if(entries, [&](const Entry& entry) {
        return entry.image.width() == image.width() && std::ranges::equal(entry.image.pixels(), image.pixels());
    });
    if (twin == entries.end()) {
        entries.push_back({std::move(image), {region}});
    } else {
        twin->regions.push_back(region);
    }
}

Files Atlas::files(const std::string& name) const {
    Files files;
    std::string& text = files[name + ".atlas"];
    for (const auto& [group, entries] : groups_) {
        if (group.find('/') != std::string::npos) fail("a page cannot be called \"{}\"", group);
        int count = 0;
        for (const Page& page : pack(entries)) {
            const std::string suffix = ++count == 1 ? "" : fmt::format("_{}", count);
            const std::string file = fmt::format("{}_{}{}.png", name, group, suffix);
            // Group "a" with two pages and a group "a_2" would both want NAME_a_2.png.
            if (!files.emplace(file, encode_png(page.image())).second) fail("two pages are called {}", file);
            text += page.description(file);
        }
    }
    return files;
}

}  // namespace bake
