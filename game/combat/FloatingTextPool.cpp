#include "game/combat/FloatingTextPool.h"

#include "engine/core/engine.h"
#include "game/presentation/Legibility.h"
#include "game/save/GameIds.h"

namespace jq {

namespace {

// Per kind: pre-created copies, colour, size, and whether it rises (numbers) or
// swells in place (status texts).
struct Kind {
    int precreated;
    uint32_t color;
    int size;
};
constexpr std::array<Kind, FloatingTextPool::kKinds> kKindLook = {{
    {3, 0x6CF07A, 46},  // heal
    {2, 0x6EC6FF, 40},  // mana
    {3, 0xB57BFF, 42},  // poison
    {5, 0xFFFFFF, 48},  // plain hit
    {3, 0xFFD14A, 58},  // critical hit
    {2, 0xFFE27A, 38},  // gain
    {2, 0xFF8A8A, 38},  // affliction
}};
constexpr float kTextScale = 0.01f;  // world units per text unit

}  // namespace

void PooledFloatingText::on_enable() {
    timer = engine().clock().time();
    start_ = node().position();
}

void PooledFloatingText::set_number(const std::string& affix, int value) {
    label->set_text(affix + std::to_string(value));
}

void PooledFloatingText::set_status_text(const std::string& text) { label->set_text(text); }

void PooledFloatingText::update() {
    const double age = engine().clock().time() - timer;
    // Rises over its lifetime and fades during the last half second.
    const float k = static_cast<float>(age / kLifetime);
    node().set_position({start_.x, start_.y + 0.6f * std::min(k, 1.0f)});
    if (auto* g = node().get<eng::Group>())
        g->set_alpha(std::clamp(static_cast<float>((kLifetime - age) / 0.5), 0.0f, 1.0f));
    if (age <= kLifetime) return;
    pool->give_back(*this, type);
}

void FloatingTextPool::awake() {
    for (int type = 0; type < kKinds; ++type) {
        for (int i = 0; i < kKindLook[static_cast<size_t>(type)].precreated; ++i) {
            PooledFloatingText* d = make(type);
            d->node().set_active(false);
            pools_[static_cast<size_t>(type)].push_back(d);
        }
    }
}

PooledFloatingText* FloatingTextPool::make(int type) {
    const Kind& k = kKindLook[static_cast<size_t>(type)];
    eng::Node& n = node().add_child("Text" + std::to_string(type));
    n.set_scale(kTextScale);
    n.set_active(false);
    n.add<eng::Group>();
    auto& label = n.add_child("Label");
    auto& t = label.add<eng::Text>("", k.size, eng::Color::rgb(k.color));
    outline(t);  // over the fighters, their bars and the map
    t.set_rich(true);
    t.set_tag_scale(1.5f);  // the kind's label ("MANA", "CRITICAL") stays small but readable
    auto& d = n.add<PooledFloatingText>(*this, t, static_cast<FloatingTextKind>(type));
    ++created_[static_cast<size_t>(type)];
    return &d;
}

PooledFloatingText* FloatingTextPool::take(int type) {
    auto& pool = pools_[static_cast<size_t>(type)];
    if (pool.empty()) return make(type);  // joins the pool when its time is up
    PooledFloatingText* d = pool.front();
    pool.pop_front();
    return d;
}

void FloatingTextPool::show_number(eng::Vec2 position, FloatingTextKind type, int value) {
    // By kind, heal to critical hit.
    static const std::array<const char*, 5> kAffix = {
        "+", "<size=15>MANA</size>\n", "<size=15>POSION</size>\n", "", "<size=18>CRITICAL</size>\n"};
    const int kind = to_int(type);
    if (kind < 0 || type > FloatingTextKind::kCriticalHit) return;
    PooledFloatingText* d = take(kind);
    d->node().set_position(position);
    // Heal and mana show the value as it is; the three hits show it negated.
    const bool as_is = type == FloatingTextKind::kHeal || type == FloatingTextKind::kMana;
    d->set_number(kAffix[static_cast<size_t>(kind)], as_is ? value : -value);
    d->node().set_active(true);
}

void FloatingTextPool::show_status(eng::Vec2 position, bool gain, const std::string& text) {
    PooledFloatingText* d = take(to_int(gain ? FloatingTextKind::kGain : FloatingTextKind::kAffliction));
    d->node().set_position(position);
    d->set_status_text(text);
    d->node().set_active(true);
}

void FloatingTextPool::give_back(PooledFloatingText& obj, FloatingTextKind type) {
    const int kind = to_int(type);
    if (kind >= 0 && kind < kKinds) pools_[static_cast<size_t>(kind)].push_back(&obj);
    obj.node().set_active(false);
}

}  // namespace jq
