/*
 * Plans a job for each MP3 name in a recipe file. Columns, settings and names are checked while
 * planning, but the layers are read only when a job runs. The job mixes them, adds the room, evens
 * out the level and encodes the result.
 */
#include "bake/sounds/sounds.h"

#include "bake/sounds/score.h"
#include "bake/sounds/studio.h"
#include "bake/support/text.h"

namespace bake {
namespace {

// A line runs on into the next if it ends a bar, or if the next begins with a separator.
std::vector<Line> read_recipes(const fs::path& source) {
    std::vector<Line> recipes;
    for (const Line& line : read_lines(source)) {
        // The first line has nothing to run on from. A joined recipe keeps the place of its first
        // line.
        const bool runs_on = !recipes.empty() && (recipes.back().text.ends_with(" /") || line.text.starts_with('+') ||
                                                  line.text.starts_with('|'));
        if (runs_on)
            recipes.back().text += ' ' + line.text;
        else
            recipes.push_back(line);
    }
    return recipes;
}

std::string make_sound(const std::string& layers, const SoundSettings& settings, const Instruments& instruments) {
    // Each sound gets its own studio, because the studio's file names are fixed and two sounds in
    // one folder would overwrite each other.
    const Studio studio;
    Samples samples = mix_layers(layers, settings, instruments, std::bind_front(&Studio::speak, &studio));
    // The room comes before the levelling, since its echo changes both loudness and peak.
    if (settings.room > 0) samples = studio.in_room(std::move(samples), settings.room, settings.loop > 0);
    even_out(samples, settings.level);
    return studio.mp3(samples);
}

}  // namespace

Jobs plan_sounds(const Art& art, const fs::path& source, Mistakes& mistakes) {
    Instruments instruments;
    std::string all_instruments;
    for (const fs::path& file : art.files_named("instruments.txt")) {
        for (const Line& line : read_lines(file)) {
            // If a name comes again, the map keeps the first entry.
            at(line.place, [&] { instruments.insert(cut(line.text, '|')); });
            all_instruments += line.text + '\n';
        }
    }

    Jobs jobs;
    for (const Line& recipe : read_recipes(source)) {
        mistakes.attempt(recipe.place, [&] {
            const Words columns = split(recipe.text, '|');
            if (columns.size() != 2 && columns.size() != 3) fail("expected FILES | SETTINGS | LAYERS");
            const SoundSettings settings = read_sound_settings(columns.size() == 3 ? columns[1] : "");
            for (const std::string& name : split(columns.front(), '&')) {
                const std::string file = asset_name(name);
                if (!file.ends_with(".mp3")) fail("{} is not .mp3", file);
                // The job is returned to the caller and runs after these locals are gone, so it
                // captures copies. The text of all instruments goes with it, so a change to one
                // alters that text for every sound.
                jobs.emplace_back(file, recipe.place, all_instruments + recipe.text, [=] {
                    return Files{{file, make_sound(columns.back(), settings, instruments)}};
                });
            }
        });
    }
    return jobs;
}

}  // namespace bake
