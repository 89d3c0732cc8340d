// The steps of making a sound that other programs do: flite speaks, and sox adds the room and writes the MP3.
#pragma once

#include <string>

#include "bake/sounds/synth.h"
#include "bake/support/files.h"

namespace bake {

// Owns a temporary folder for the programs' files.
class Studio {
public:
    Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    Samples speak(const std::string& speech, double pitch) const;

    // A loop keeps its length, with the echo of its end in its start.
    Samples in_room(Samples samples, double room, bool loops) const;

    std::string mp3(const Samples& samples) const;

private:
    void run(const std::string& command) const;
    void put(const Samples& samples) const;
    Samples take() const;

    fs::path folder_;
};

}  // namespace bake
