/*
 * Turns each symbol that has a data-file attribute into jobs that render and encode it. Attributes
 * are read, checked and expanded into SVG while planning, and the job's function then works from
 * copies of the results alone. Rendering, the check for blank pictures and the choice of encoder
 * wait until that function runs.
 */
#include "bake/pictures/pictures.h"

#include <cmath>

#include "bake/pictures/drawing.h"
#include "bake/pictures/encode.h"
#include "bake/support/text.h"

namespace bake {
namespace {

// The scale for pictures where neither the symbol nor its sheet has data-shown.
constexpr const char* Usually_Shown = "0.6";

int whole_pixels(const std::string& text) {
    if (text.empty()) fail("a picture needs a width and a height");
    const double size = positive_number(text);
    // The upper bound keeps the cast to int in range. Image sets a tighter limit when the picture
    // is rendered.
    if (size != std::floor(size) || size > 1e6) fail("a picture cannot measure {} pixels", text);
    return static_cast<int>(size);
}

Job plan_picture(const Art& art, const Element& symbol, const Values& variant) {
    // Defaults come first, because every substitution below draws on the completed values.
    const Values values = art.variants().with_defaults(variant, symbol.node.attribute("data-with").value());
    const auto own = [&](const char* name) { return substitute(symbol.node.attribute(name).value(), values); };
    // The symbol's own attribute wins, then that of the sheet's root, then the fallback.
    // Placeholders are filled in whichever is chosen.
    const auto own_or_sheets = [&](const char* name, const char* fallback) {
        const char* const sheets = symbol.sheet->root().attribute(name).as_string(fallback);
        return substitute(symbol.node.attribute(name).as_string(sheets), values);
    };

    const std::string file = asset_name(fs::path(own_or_sheets("data-folder", "")) / own("data-file"));
    if (!file.ends_with(".png") && !file.ends_with(".jpg")) fail("{} is neither .png nor .jpg", file);
    const int width = whole_pixels(own("width"));
    const int height = whole_pixels(own("height"));
    // Exempts the symbol from the check below that a picture shows something.
    const bool may_be_blank = own("data-hit-area") == "true";
    const double shown = positive_number(own_or_sheets("data-shown", Usually_Shown));
    const std::string svg = expand(art, symbol, values, shown).document({0, 0, 1.0 * width, 1.0 * height});

    // The text holds the flag as well as the SVG, since both affect the outcome. The function
    // captures by value because it outlives this call.
    return {file, symbol.place(), fmt::format("{} {}", may_be_blank, svg), [=] {
                const Image image = Image::render(svg, width, height);
                // Catches a drawing that rendered without error but left every pixel transparent.
                if (!may_be_blank && image.ink().empty()) fail("{} is blank", file);
                return Files{{file, file.ends_with(".png") ? encode_png(image) : encode_jpeg(image)}};
            }};
}

}  // namespace

Jobs plan_pictures(const Art& art, const fs::path& source, Mistakes& mistakes) {
    const Sheet& sheet = art.sheet(source);
    Jobs jobs;
    for (const pugi::xpath_node& found : sheet.root().select_nodes("//*[@data-file]")) {
        const Element symbol{&sheet, found.node()};
        mistakes.attempt(symbol.place(), [&] {
            if (std::string_view(symbol.node.name()) != "symbol") fail("only a <symbol> can have a data-file");
            const pugi::xml_attribute each = symbol.node.attribute("data-each");
            // Without data-each there is a single variant with no values of its own, so the symbol
            // still gets one job.
            for (const Values& variant : each ? art.variants().each({}, each.value()) : std::vector<Values>(1)) {
                jobs.push_back(plan_picture(art, symbol, variant));
            }
        });
    }
    return jobs;
}

}  // namespace bake
