/*
 * Builds each particle file from a preset, the row's own changes and a final check for a texture.
 * Settings pass through checked_value() before they are stored, so property_list() can rely on
 * their form. Text is complete at planning time; the job merely hands it over. A bad value is
 * blamed on the line that holds it, be it in the presets or in the particle table.
 */
#include "bake/tables/particles.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "bake/support/text.h"
#include "bake/tables/table.h"

namespace bake {
namespace {

constexpr std::array Number_Keys = {
    "duration", "rate",        "burst",      "life",        "lifeSpread", "x",        "xSpread", "y",    "ySpread",
    "angle",    "angleSpread", "speed",      "speedSpread", "gravityX",   "gravityY", "drag",    "size", "sizeSpread",
    "endSize",  "turn",        "turnSpread", "spin",        "spinSpread", "fadeIn",   "fadeOut"};

// The value as the baked file has it.
std::string checked_value(const Palette& palette, const Assignment& setting) {
    const auto& [key, value] = setting;
    if (key == "texture") return asset_name(value);
    if (key == "additive") {
        if (value != "true" && value != "false") fail("additive is true or false, not \"{}\"", value);
        return value;
    }
    if (key == "colour" || key == "endColour") {
        // Parsing leaves "pink, blue" as one value with a blank inside; split() trims the parts,
        // and they are joined again with bare commas.
        Words colours = split(value, ',');
        if (key == "endColour" && colours.size() > 1) fail("there can be only one endColour");
        for (std::string& colour : colours) {
            colour = palette.plain(colour);
            // plain() returns a #value unchanged, so a short form such as #fff gets this far and
            // is refused here.
            if (colour.size() < 7) fail("expected #rrggbb or #rrggbbaa, not {}", colour);
        }
        return fmt::format("{}", fmt::join(colours, ","));
    }
    if (std::ranges::find(Number_Keys, key) == Number_Keys.end()) fail("unknown particle key \"{}\"", key);
    // Going through a number checks the value and evens out its spelling: "+0.50" is stored as
    // "0.5".
    return fmt::format("{}", number(value));
}

void change(Values& settings, const Palette& palette, std::string_view changes) {
    // Assigning by name lets a later setting replace an earlier one, which is how a row's changes
    // override its preset.
    for (const Assignment& setting : parse_assignments(changes))
        settings[setting.name] = checked_value(palette, setting);
}

Values preset(const Palette& palette, const std::vector<Row>& presets, const std::string& name) {
    // Presets are read as ordinary rows, so the preset's name sits in the file column. If a name
    // occurs twice, the first row is used.
    const auto found = std::ranges::find(presets, name, &Row::file);
    if (found == presets.end()) fail("unknown preset \"{}\"", name);
    Values settings;
    // A failure here takes the preset's place. The attempt around the particle row then leaves it
    // alone, because at() passes on a Mistake that already has one.
    at(found->place, [&] { change(settings, palette, found->recipe); });
    return settings;
}

std::string property_list(const Values& settings) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    pugi::xml_node dictionary = list.append_child("dict");
    // The map is sorted by key, so the same settings give the same text in whatever order they
    // were written.
    for (const auto& [key, value] : settings) {
        dictionary.append_child("key").text() = key.c_str();
        if (key == "additive") {
            // The value becomes the element itself, <true/> or <false/>, which works because
            // checked_value() admits no other words.
            dictionary.append_child(value.c_str());
        } else {
            dictionary.append_child(try_number(value) ? "real" : "string").text() = value.c_str();
        }
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace

Jobs plan_particles(const Art& art, const fs::path& source, Mistakes& mistakes) {
    // Read once for all rows. Faulty preset lines are recorded here and left out, so a row that
    // names one fails as well, with an unknown preset.
    const std::vector<Row> presets = read_rows(art.root() / "common" / "presets.txt", mistakes);
    return plan_rows(source, mistakes, [&](const Row& row) {
        // The recipe no longer holds the file name: "spark | life=2" gives the preset "spark" and
        // the changes "life=2". The changes may be left out.
        const Words parts = split(row.recipe, '|');
        if (parts.size() > 2) fail("expected \"FILE | PRESET | CHANGES\"");
        Values settings = preset(art.palette(), presets, parts[0]);
        if (parts.size() == 2) change(settings, art.palette(), parts[1]);
        if (!settings.contains("texture")) fail("{} has no texture", row.file);

        const std::string text = property_list(settings);
        // The job copies the name and text, since the row and these locals are gone once planning
        // ends.
        Job job(row.file, row.place, text, [file = row.file, text] { return Files{{file, text}}; });
        // The name is already in its plainest form, because checked_value() passed it through
        // asset_name().
        job.needs = {settings.at("texture")};
        return job;
    });
}

}  // namespace bake
