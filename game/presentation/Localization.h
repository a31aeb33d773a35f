#pragma once
// Gives a fixed text widget of a scene its text in the current language, once,
// when the widget is created. The two texts are scene data, one per language
// column (0 Traditional Chinese, 1 English); the scene behaviour that hosts
// this sets the widget's text to `text_for(stored "Language")` and then
// removes itself.
#include <array>
#include <string>

namespace jq {

class Localization {
public:
    std::array<std::string, 2> by_language;

    // Local[language]; a stored value other than 0 or 1 reads column 0, the
    // one that is always complete.
    const std::string& text_for(int language) const;
};

}  // namespace jq
