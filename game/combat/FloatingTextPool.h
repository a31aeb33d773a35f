#pragma once
// Floating numbers and status texts over the combatants, from seven recycled pools
// (heal, mana, poison, plain hit, critical hit, gain, affliction). A shown text goes
// back to its pool after 1.5 s; a pool that runs dry makes one more copy, so each pool
// grows to the largest burst it has seen and never shrinks.
//
// Texts never cover one another or a life or mana bar: a new text goes where it was
// asked for, or as little below it as it takes to stay clear of the texts still shown
// and, over its whole rise, of the bars. All texts rise at the same speed, so two
// that start clear of each other stay clear.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class FloatingTextPool;

// The kinds of floating text, in the order of their pools.
enum class FloatingTextKind : int {
    kHeal = 0,
    kMana = 1,
    kPoison = 2,
    kHit = 3,
    kCriticalHit = 4,
    kGain = 5,        // a status text in buff style
    kAffliction = 6,  // a status text in affliction style
};

// One shown text, made by its pool with its label and its kind.
class PooledFloatingText : public eng::Behaviour {
public:
    PooledFloatingText(FloatingTextPool& pool, eng::Text& text, FloatingTextKind type)
        : pool(&pool), label(&text), type(type) {}

    FloatingTextPool* const pool;
    eng::Text* const label;
    double timer = 0.0;
    const FloatingTextKind type;

    void set_number(const std::string& affix, int value);
    void set_status_text(const std::string& text);
    static constexpr double kLifetime = 1.5;
    static constexpr float kRise = 0.3f;  // world units over the lifetime
    // Where it is now and how large, in its pool's units.
    eng::Rect bounds() const;
    // The size of its text, in its pool's units.
    eng::Vec2 text_size() const;

protected:
    void on_enable() override;
    void update() override;

private:
    eng::Vec2 start_{0, 0};
};

class FloatingTextPool : public eng::Behaviour {
public:
    static constexpr int kKinds = 7;
    // Shows a number: a heal, mana, poison, a plain hit or a critical hit (the status
    // kinds show nothing here).
    void show_number(eng::Vec2 position, FloatingTextKind type, int value);
    // Shows a status text: in gain style when gain, else in affliction style.
    void show_status(eng::Vec2 position, bool gain, const std::string& text);
    void give_back(PooledFloatingText& obj, FloatingTextKind type);
    // The status panels whose bars the texts keep clear of: those under `root` (the
    // battle), found again for every text as combatants come and go.
    void keep_clear_of_bars_under(eng::Node* root) { bars_root_ = root; }
    // The texts shown now.
    const std::vector<PooledFloatingText*>& shown() const { return shown_; }

    size_t pool_size(FloatingTextKind type) const { return pools_[static_cast<size_t>(type)].size(); }
    size_t created(FloatingTextKind type) const { return created_[static_cast<size_t>(type)]; }

protected:
    void awake() override;

private:
    PooledFloatingText* take(int type);
    PooledFloatingText* make(int type);
    // Shows a text whose label is set, at the free spot nearest below `wanted`.
    void place_and_show(PooledFloatingText& d, eng::Vec2 wanted);
    std::vector<eng::Rect> bar_rects() const;
    std::vector<PooledFloatingText*> shown_;
    eng::Node* bars_root_ = nullptr;
    std::array<std::deque<PooledFloatingText*>, kKinds> pools_;
    std::array<size_t, kKinds> created_{};
};

}  // namespace jq
