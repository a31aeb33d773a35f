#pragma once
// Floating numbers and status texts over the combatants, from seven recycled pools
// (heal, mana, poison, plain hit, critical hit, gain, affliction). A shown text goes
// back to its pool after 1.5 s; a pool that runs dry makes one more copy, so each pool
// grows to the largest burst it has seen and never shrinks.
#include <array>
#include <deque>
#include <string>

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

    size_t pool_size(FloatingTextKind type) const { return pools_[static_cast<size_t>(type)].size(); }
    size_t created(FloatingTextKind type) const { return created_[static_cast<size_t>(type)]; }

protected:
    void awake() override;

private:
    PooledFloatingText* take(int type);
    PooledFloatingText* make(int type);
    std::array<std::deque<PooledFloatingText*>, kKinds> pools_;
    std::array<size_t, kKinds> created_{};
};

}  // namespace jq
