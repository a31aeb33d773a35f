#pragma once
// The help window (說明): one help topic of the text store, its heading and its body, or
// the values of the enemy in battle. Neither opens while the tutorial runs.
#include <string>
#include <vector>

#include "engine/core/widgets.h"
#include "game/presentation/ModalWindow.h"
#include "game/save/Save.h"

namespace jq {

class HelpWindow : public ModalWindow {
public:
    // The help pages: [topic][language column] "heading_body".
    using Pages = std::vector<std::vector<std::string>>;
    HelpWindow(SoundPlayer& sound, const Pages& pages, Save save)
        : ModalWindow(sound), pages_(pages), save_(save) {}

    static constexpr int kTopicCount = 9;

    // Set by the scene after construction.
    eng::Text* title = nullptr;
    eng::Text* body = nullptr;

    // The function button: the first topic.
    void open_page();
    // Help topic x, 0..8.
    void open_topic(int x);
    // The values of an enemy: level, life of its maximum, attack, speed and the battle's
    // drop factor.
    void open_enemy_values(int level, int life, int max_life, int attack, int speed, double drop_factor);

    // A factor as a percentage with at most one decimal: 0.85 "85%", 1.2 "120%".
    static std::string percent_text(double factor);
    static std::string enemy_values_text(int level, int life, int max_life, int attack, int speed,
                                         double drop_factor);

protected:
    void awake() override;

private:
    void show(const std::string& heading, const std::string& text);

    const Pages& pages_;
    Save save_;
};

}  // namespace jq
