#pragma once
// Sound-effect recipes: parsing the recipe text and rendering an effect.
#include <istream>
#include <string>
#include <vector>

#include "tools/audio/dsp/Audio.h"
#include "tools/audio/dsp/Synth.h"

namespace jq::audio {

struct Recipe {
    std::string name;
    std::string source;  // "file:line" of the header, for messages
    std::vector<Layer> layers;
    double echo_delay = 0, echo_feedback = 0, echo_mix = 0;
    double peak = 0.7;
};

// Cuts a comment (a '#' that starts a word) off a line of recipe or song text.
void strip_comment(std::string& line);

// Parses recipes from text; file names the source in error messages.
// Throws std::runtime_error with file:line on any error.
std::vector<Recipe> parse_recipes(std::istream& in, const std::string& file);

// Renders a recipe to a mono buffer at the given rate: all layers mixed, the
// echo applied, the ends faded and the peak scaled to recipe.peak.
Buffer render_recipe(const Recipe& recipe, int rate);

}  // namespace jq::audio
