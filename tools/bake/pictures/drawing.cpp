/*
 * Expands an element of the art into plain SVG, with its uses, variants, values, links and colours
 * all resolved. Expander walks down the tree and returns text, while each Context is copied on the
 * way, so that what a child changes does not reach its siblings. Definitions are written only when
 * something links to them; they gather in one shared list, which is put in front of the content at
 * the end.
 */
#include "bake/pictures/drawing.h"

#include <algorithm>
#include <array>
#include <map>

#include "bake/pictures/attributes.h"
#include "bake/pictures/scale.h"
#include "bake/pictures/style.h"
#include "bake/support/text.h"

namespace bake {
namespace {

using namespace std::string_view_literals;

// Counts every level of elements, uses and links, not just repeats of one shape, so honest art has
// to stay within it too.
constexpr int Deepest_Nesting = 80;

constexpr std::array Shapes = {"path"sv, "rect"sv, "circle"sv, "ellipse"sv, "line"sv, "polyline"sv, "polygon"sv};
// children() passes over these where they stand; they are expanded when a url(...) or another
// definition's href asks for them.
constexpr std::array Definitions = {"linearGradient"sv, "radialGradient"sv, "pattern"sv, "clipPath"sv,
                                    "mask"sv,           "filter"sv,         "marker"sv};
constexpr std::array Not_Drawn = {"defs"sv, "symbol"sv, "title"sv, "desc"sv, "metadata"sv};
constexpr std::array Colour_Attributes = {"fill", "stroke", "stop-color", "flood-color", "lighting-color", "color"};
constexpr std::array Link_Attributes = {"fill",   "stroke",       "clip-path",  "mask",
                                        "filter", "marker-start", "marker-mid", "marker-end"};

bool is_one_of(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

// `content` must be XML already, for only the attributes are escaped here.
std::string tag(std::string_view name, const Attributes& attributes, std::string_view content) {
    return fmt::format("<{0}{1}>{2}</{0}>", name, attributes.xml(), content);
}

// What an element inherits from those around it and from those that use it.
struct Context {
    // Borrowed: the values must live until the expansion that uses them has returned.
    const Values* values = nullptr;
    // The product of all scales so far: a scale of 2 inside one of 3 gives 6 times the starting
    // value. Strokes are painted by it.
    double points_per_unit = 1;
    Style style{};
    int depth = 0;
    bool in_mask = false;  // where a gradient would let things show through
    bool in_clip = false;  // where groups are not allowed, so that their transforms move to the shapes
    // The transforms from the outermost element inwards, each followed by a blank.
    std::string clip_transform{};
    std::string width{};  // the size that a <use> asks of its symbol
    std::string height{};
};

// Serves one drawing, since its definitions and their ids are shared by all that it expands.
class Expander {
public:
    explicit Expander(const Art& art) : art_(art) {}

    Drawing drawing(const Element& element, const Context& context) {
        // Comes first because expanding is what fills definitions_.
        const std::string content = expand(element, context);
        return {fmt::format("<defs>{}</defs>{}", definitions_, content)};
    }

private:
    // Once for each of the element's variants. A symbol's variants are pictures of their own, not repeats.
    std::string expand(const Element& element, Context context) {
        return at(element.place(), [&] {
            if (++context.depth > Deepest_Nesting) fail("a shape uses itself");
            const pugi::xml_attribute each = element.node.attribute("data-each");
            if (!each || element.node.name() == "symbol"sv) return expand_with_values(element, context);
            std::string repeats;
            // The list is made once, from the values outside, before the loop points the context
            // at each variant in turn.
            for (const Values& values : art_.variants().each(*context.values, each.value())) {
                context.values = &values;
                repeats += expand_with_values(element, context);
            }
            return repeats;
        });
    }

    std::string expand_with_values(const Element& element, Context context) {
        Values values;
        if (const pugi::xml_attribute with = element.node.attribute("data-with")) {
            const std::string_view name = element.node.name();
            // Things that others can use, a symbol or an element with an id, go through
            // with_defaults. A <use> goes through with, even if it has an id, and so does an
            // element without one.
            const bool are_defaults = name == "symbol" || (name != "use" && element.node.attribute("id"));
            values = are_defaults ? art_.variants().with_defaults(*context.values, with.value())
                                  : art_.variants().with(*context.values, with.value());
            context.values = &values;
        }
        return expand_once(element, context);
    }

    std::string expand_once(const Element& element, Context& context) {
        const std::string_view name = element.node.name();
        Attributes attributes(element.node, *context.values);
        if (attributes.has("transform")) context.points_per_unit *= scale_of_transform(attributes.get("transform"));
        // What is scaled to nothing is left out with all its children, before its links can add
        // definitions.
        if (context.points_per_unit == 0) return {};
        // Links and colours are resolved before the style takes them, so that children inherit
        // finished ids. The links must be looked up from this element's sheet, and a used child
        // may come from another.
        resolve_links(element, attributes, context);
        resolve_colours(attributes, context);
        context.style.take_from(attributes);
        // Taken off the element, since its group will not be written. A translate(5 0) around a
        // rotate(10) collects as "translate(5 0) rotate(10) ".
        if (context.in_clip) context.clip_transform += attributes.take("transform").value_or("") + ' ';

        if (is_one_of(name, Shapes) || name == "text" || name == "tspan") return shape(element, attributes, context);
        if (name == "use") return use(element, attributes, context);
        if (name == "symbol" || name == "svg") return viewport(element, attributes, context);
        if (name == "g") return group(attributes, children(element, context), context);
        if (is_one_of(name, Definitions)) return definition(element, attributes, context);
        if (name == "stop" || name.starts_with("fe")) return tag(name, attributes, children(element, context));
        fail("<{}> cannot be baked", name);
    }

    std::string children(const Element& parent, Context context) {
        // The size belongs to the symbol that is used and not to symbols further inside it.
        context.width = context.height = "";
        const bool holds_text = parent.node.name() == "text"sv || parent.node.name() == "tspan"sv;
        std::string content;
        for (const pugi::xml_node child : parent.node.children()) {
            if (child.type() != pugi::node_element) {
                // The parser has decoded the text, so it is escaped again, after the values are
                // filled in. Outside of text elements such characters are only layout and are
                // dropped.
                if (holds_text) content += escape_xml(substitute(child.value(), *context.values));
            } else if (!is_one_of(child.name(), Not_Drawn) && !is_one_of(child.name(), Definitions)) {
                content += expand({parent.sheet, child}, context);
            }
        }
        return content;
    }

    std::string shape(const Element& element, Attributes& attributes, Context& context) {
        const std::string_view name = element.node.name();
        if (name == "text") {
            if (context.style.fill.empty()) context.style.fill = "ink-flat";
            // Draws the outline first, so that the fill covers its inner half and thin letters
            // stay readable.
            if (!attributes.has("paint-order")) attributes.set("paint-order", "stroke");
        }
        // A clip path needs only outlines, so the shape gets no paint there but the transforms
        // collected on the way down.
        if (!context.in_clip) {
            context.style.paint(attributes, context.points_per_unit);
        } else if (const std::string transform = trim(context.clip_transform); !transform.empty()) {
            attributes.set("transform", transform);
        }
        // Needed a second time, because the style may just have added colours by name, such as the
        // one for text above.
        resolve_colours(attributes, context);
        return tag(name, attributes, children(element, context));
    }

    static std::string group(const Attributes& attributes, const std::string& content, const Context& context) {
        // In a clip path just the content remains; the group's transform is in clip_transform by
        // now.
        return context.in_clip ? content : tag("g", attributes, content);
    }

    std::string use(const Element& element, Attributes& attributes, Context& context) {
        // The <use> is written as a group, so its href, size and position are taken off instead of
        // being left on the <g>.
        const Element used = art_.find(*element.sheet, attributes.take("href").value_or(""));
        if (is_one_of(used.node.name(), Definitions)) fail("a <{}> is taken by url(...)", used.node.name());
        context.width = attributes.take("width").value_or("");
        context.height = attributes.take("height").value_or("");
        if (!attributes.has("x") && !attributes.has("y")) return group(attributes, expand(used, context), context);

        const double x = number(attributes.take("x").value_or("0"));
        const double y = number(attributes.take("y").value_or("0"));
        const std::string shift = fmt::format("translate({} {})", x, y);
        // The shift goes last, so it is measured in the scaled units: scale(2) with x="10" gives
        // "scale(2) translate(10 0)", which moves by 20 outside.
        attributes.set("transform", trim(attributes.get("transform") + ' ' + shift));
        // The element's own transform was collected in expand_once, so only the shift is missing.
        if (context.in_clip) context.clip_transform += shift + ' ';
        return group(attributes, expand(used, context), context);
    }

    // A symbol without a size is only a group.
    std::string viewport(const Element& element, Attributes& attributes, Context& context) {
        if (!attributes.has("width") && context.width.empty()) {
            return group(attributes, children(element, context), context);
        }
        if (context.in_clip) fail("a picture cannot be a clip path; use one of its shapes");
        // Must come before the size is replaced below. A symbol of 100 by 50 that is used at 200
        // by 100 keeps the box "0 0 100 50" and so is drawn twice as large, where a box made from
        // the new size would leave it as it was.
        if (!attributes.has("viewBox") && attributes.has("width")) {
            attributes.set("viewBox", fmt::format("0 0 {} {}", attributes.get("width"), attributes.get("height")));
        }
        if (!context.width.empty()) attributes.set("width", context.width);
        if (!context.height.empty()) attributes.set("height", context.height);
        context.points_per_unit *=
            scale_of_view_box(attributes.get("viewBox"), positive_number(attributes.get("width")),
                              positive_number(attributes.get("height")), attributes.get("preserveAspectRatio"));
        return tag("svg", attributes, children(element, context));
    }

    std::string definition(const Element& element, Attributes& attributes, Context& context) {
        const std::string_view name = element.node.name();
        context.in_clip = name == "clipPath";
        context.in_mask = name == "mask";
        // Shapes in a mask have no outline unless the mask itself asks for one.
        if (context.in_mask && context.style.stroke.empty()) context.style.stroke = "none";
        // A pattern keeps its transform under this name, which expand_once does not look at.
        context.points_per_unit *= scale_of_transform(attributes.get("patternTransform"));
        // A gradient or pattern may build on another one. The other is defined too, and the link
        // then points to its new id.
        if (const auto base = attributes.take("href")) {
            attributes.set("href", '#' + define_linked(art_.find(*element.sheet, *base), "href", context));
        }
        return tag(name, attributes, children(element, context));
    }

    // Brings along what each url(...) points to.
    void resolve_links(const Element& element, Attributes& attributes, const Context& context) {
        for (const std::string_view name : Link_Attributes) {
            const std::string value = attributes.get(name);
            if (!value.starts_with("url(")) continue;
            // Skips "url(" and splits at quotes and the closing bracket, so url('#sky') and
            // url(#sky) both give #sky.
            const Element target = art_.find(*element.sheet, join(words(value.substr(4), "'\")")));
            attributes.set(std::string(name), fmt::format("url(#{})", define_linked(target, name, context)));
        }
    }

    // Only fills are shaded: a gradient on the stroke of a straight line would have no box to span.
    void resolve_colours(Attributes& attributes, const Context& context) {
        for (const std::string_view name : Colour_Attributes) {
            const std::string value = attributes.get(name, "none");
            // A missing attribute reads as "none" and stays missing. Links are finished already,
            // so this can run twice on the same element.
            if (value == "none" || value == "currentColor" || value.starts_with("url(")) continue;
            attributes.set(std::string(name), colour(value, name == "fill" && !context.in_mask));
        }
    }

    std::string colour(const std::string& name, bool shaded) {
        const std::optional<Gradient> gradient = shaded ? art_.palette().gradient(name) : std::nullopt;
        if (!gradient) return art_.palette().plain(name);
        // An empty link means that the name is new. Each shaded colour is defined once, and later
        // shapes share the link.
        std::string& link = gradient_links_[name];
        if (link.empty()) {
            // The ends are shares of the box of the shape, SVG's default, so one gradient suits
            // shapes of every size.
            const std::string id = define(fmt::format(
                R"(<linearGradient x1="0.3" y1="0" x2="0.6" y2="1"><stop offset="0" stop-color="{}"/>)"
                R"(<stop offset="0.5" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
                gradient->lit.hex(), gradient->middle.hex(), gradient->deep.hex()));
            link = fmt::format("url(#{})", id);
        }
        return link;
    }

    // A definition sees the values of the element that links to it. Any shape may serve as a clip path.
    std::string define_linked(const Element& target, std::string_view attribute, const Context& user) {
        // The style is left behind, since in SVG a definition does not inherit from its user. The
        // depth goes along, so a circle of links meets the same limit as a circle of uses.
        Context context{.values = user.values, .points_per_unit = user.points_per_unit, .depth = user.depth};
        if (is_one_of(target.node.name(), Definitions)) return define(expand(target, context));
        if (attribute != "clip-path") fail("a <{}> cannot be a {}", target.node.name(), attribute);
        // Set before expanding, so that groups inside dissolve and their transforms reach the
        // shapes.
        context.in_clip = true;
        return define(fmt::format("<clipPath>{}</clipPath>", expand(target, context)));
    }

    // Gives the element an id; equal definitions share one.
    std::string define(const std::string& xml) {
        // The number is the count so far: the first definition becomes d0 and the next new one d1.
        // Links inside are resolved earlier, so equal definitions have equal text by the time they
        // are compared here.
        const auto [known, is_new] = ids_.try_emplace(xml, fmt::format("d{}", ids_.size()));
        if (is_new) {
            const size_t name_end = xml.find_first_of(" >");
            definitions_ +=
                fmt::format(R"({} id="{}"{})", xml.substr(0, name_end), known->second, xml.substr(name_end));
        }
        return known->second;
    }

    const Art& art_;
    std::string definitions_;
    std::map<std::string, std::string> ids_;  // by definition
    std::map<std::string, std::string> gradient_links_;
};

}  // namespace

// Without an aspect ratio the area fills the output exactly, even if its size in pixels was
// rounded. The joins, caps and font set here are inherited by all the content. No xlink namespace
// is needed, as Attributes writes such links as plain href.
std::string Drawing::document(const Area& area) const {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
        R"(stroke-linejoin="round" stroke-linecap="round" font-family="Comic Neue" font-weight="bold">{}</svg>)",
        area.left, area.top, area.width, area.height, content);
}

// `shown` is the scale to start from, by which the transforms and view boxes inside are
// multiplied.
Drawing expand(const Art& art, const Element& element, const Values& values, double shown) {
    return Expander(art).drawing(element, {.values = &values, .points_per_unit = shown});
}

}  // namespace bake
