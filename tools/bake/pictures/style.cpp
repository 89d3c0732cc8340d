/*
 * Resolves an element's classes and paint attributes into a style, and writes a style onto a shape
 * as plain SVG attributes. Classes are applied before the element's own attributes, which
 * therefore win. An empty stroke stands for the house outline and "none" for no outline at all, a
 * difference on which both halves depend.
 */
#include "bake/pictures/style.h"

#include <algorithm>

#include "bake/support/text.h"

namespace bake {
namespace {

// Applies to the house outline only, and only where no stroke opacity is given.
constexpr double Faint_Outline_Opacity = 0.4;

// Brings back the house outline where a parent had removed it. A chosen colour stays.
void restore_outline(Style& style) {
    if (style.stroke == "none") style.stroke.clear();
}

// A highlight or a shadow: a see-through patch, or with the class `line` a see-through stroke.
void make_glaze(Style& style, Attributes& attributes, bool is_line, const char* colour, const char* opacity) {
    style.fill = is_line ? "none" : colour;
    style.stroke = is_line ? colour : "none";
    // An opacity on the element itself takes precedence over the class's.
    if (!attributes.has("opacity")) attributes.set("opacity", opacity);
}

void apply_classes(Style& style, Attributes& attributes, const Words& classes) {
    const auto has = [&](std::string_view name) { return std::ranges::find(classes, name) != classes.end(); };
    for (const std::string& name : classes) {
        if (name == "line") {
            style.fill = "none";
            restore_outline(style);
        } else if (name == "fine" || name == "soft") {
            style.weight = 0.5;
            // An inherited width would otherwise override the weight.
            style.stroke_width.reset();
            // "fine" leaves an inherited faintness in place.
            style.faint = style.faint || name == "soft";
            restore_outline(style);
        } else if (name != "bare" && name != "shine" && name != "shade") {
            fail("unknown class \"{}\"", name);
        }
    }
    // These three come after the loop so that the order of the class names makes no difference.
    // "bare" is last and removes even the stroke of a glaze.
    if (has("shine")) make_glaze(style, attributes, has("line"), "#ffffff", "0.6");
    if (has("shade")) make_glaze(style, attributes, has("line"), "ink-flat", "0.14");
    if (has("bare")) style.stroke = "none";
}

void set_opacity(Attributes& shape, const char* name, double opacity) {
    // Full opacity is SVG's default and is left out.
    if (opacity != 1) shape.set(name, fmt::format("{:.4g}", opacity));
}

}  // namespace

// Removes what it reads, so these attributes do not remain beside those that paint writes.
void Style::take_from(Attributes& attributes) {
    if (const auto classes = attributes.take("class")) apply_classes(*this, attributes, words(*classes));
    if (const auto value = attributes.take("fill")) fill = *value;
    if (const auto value = attributes.take("fill-opacity")) fill_opacity = number(*value);
    if (const auto value = attributes.take("stroke")) stroke = *value;
    if (const auto value = attributes.take("stroke-opacity")) stroke_opacity = number(*value);
    if (const auto value = attributes.take("stroke-width")) stroke_width = *value;
}

void Style::paint(Attributes& shape, double points_per_unit) const {
    const bool filled = !fill.empty() && fill != "none";
    const bool stroked = stroke != "none";
    // The renderer gives `opacity` a layer as large as the picture. A shape with only one paint needs none.
    const double opacity = filled && stroked ? 1 : number(shape.take("opacity").value_or("1"));

    shape.set("fill", filled ? fill : "none");
    // With a single paint the shape's opacity is folded in here: 0.5 on a fill opacity of 0.6
    // gives 0.3. With two paints the factor is 1 and the attribute stays on the shape.
    if (filled) set_opacity(shape, "fill-opacity", opacity * fill_opacity);
    shape.set("stroke", stroke.empty() ? "ink" : stroke);
    if (!stroked) return;
    const double usual_opacity = faint && stroke.empty() ? Faint_Outline_Opacity : 1;
    set_opacity(shape, "stroke-opacity", opacity * stroke_opacity.value_or(usual_opacity));
    // Dividing by the scale keeps the outline equally wide on screen. Weight 0.5 at scale 2 gives
    // 0.5 * 3.4 / 2 = 0.85 units.
    shape.set("stroke-width", stroke_width.value_or(fmt::format("{:.4g}", weight * Outline_Points / points_per_unit)));
}

}  // namespace bake
