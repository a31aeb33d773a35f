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

class _06_DamageTextControl;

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
class DamageTextRecovery : public eng::Behaviour {
public:
    DamageTextRecovery(_06_DamageTextControl& pool, eng::Text& text, FloatingTextKind type)
        : DTC(&pool), DamageText(&text), Type(type) {}

    _06_DamageTextControl* const DTC;
    eng::Text* const DamageText;
    double _timer = 0.0;
    const FloatingTextKind Type;

    void setDamage(const std::string& Affix, int Value);
    void setBuff(const std::string& Value);
    static constexpr double kLifetime = 1.5;

protected:
    void on_enable() override;
    void update() override;

private:
    eng::Vec2 start_{0, 0};
};

class _06_DamageTextControl : public eng::Behaviour {
public:
    static constexpr int kKinds = 7;
    // Shows a number: a heal, mana, poison, a plain hit or a critical hit (the status
    // kinds show nothing here).
    void ReUse(eng::Vec2 position, FloatingTextKind Type, int Value);
    // Shows a status text: buff style (gain) when Buff, else affliction style.
    void BuffReUse(eng::Vec2 position, bool Buff, const std::string& Value);
    void Recovery(DamageTextRecovery& obj, FloatingTextKind Type);

    size_t pool_size(FloatingTextKind type) const { return pools_[static_cast<size_t>(type)].size(); }
    size_t created(FloatingTextKind type) const { return created_[static_cast<size_t>(type)]; }

protected:
    void awake() override;

private:
    DamageTextRecovery* take(int type);
    DamageTextRecovery* make(int type);
    std::array<std::deque<DamageTextRecovery*>, kKinds> pools_;
    std::array<size_t, kKinds> created_{};
};

}  // namespace jq
