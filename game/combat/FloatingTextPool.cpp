#include "game/combat/FloatingTextPool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "game/combat/StatusBars.h"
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
// The gap a text keeps from a bar and from another text, world units.
constexpr float kClearance = 0.03f;
// How far below the asked spot a text may go to find room, in steps.
constexpr float kSearchStep = 0.02f;
constexpr int kSearchSteps = 150;

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return std::fabs(a.center.x - b.center.x) * 2.0f < a.size.x + b.size.x &&
           std::fabs(a.center.y - b.center.y) * 2.0f < a.size.y + b.size.y;
}

eng::Rect grown(eng::Rect r, float by) { return {r.center, {r.size.x + 2 * by, r.size.y + 2 * by}}; }

// A node's rectangle in the units of the world-space subtree it is in (anchors are not
// used there): its position and size through the positions and scales above it.
eng::Rect world_rect(const eng::Node& n) {
    std::vector<const eng::Node*> chain;
    for (const eng::Node* c = &n; c; c = c->parent()) {
        chain.push_back(c);
        if (c->world_space_self()) break;
    }
    eng::Vec2 at{0, 0};
    eng::Vec2 scale{1, 1};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        at = at + scale * (*it)->position();
        scale = scale * (*it)->scale();
    }
    return {at, n.size() * scale};
}

void collect_bars(const eng::Node& n, std::vector<eng::Rect>& out) {
    if (!n.active_self()) return;
    if (n.get<StatusBars>()) {
        // The life bar and the mana bar, the first two children.
        for (size_t i = 0; i < 2 && i < n.child_count(); ++i) {
            if (n.child(i)->active_self()) out.push_back(world_rect(*n.child(i)));
        }
        return;
    }
    for (size_t i = 0; i < n.child_count(); ++i) collect_bars(*n.child(i), out);
}

}  // namespace

eng::Vec2 PooledFloatingText::text_size() const {
    float w = 0, h = 0;
    for (const eng::Text::Line& line : label->layout()) {
        w = std::max(w, line.width);
        h += line.height;
    }
    const eng::Vec2 s = node().scale();
    return {w * s.x, h * s.y};
}

eng::Rect PooledFloatingText::bounds() const { return {node().position(), text_size()}; }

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
    node().set_position({start_.x, start_.y + kRise * std::min(k, 1.0f)});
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

std::vector<eng::Rect> FloatingTextPool::bar_rects() const {
    std::vector<eng::Rect> out;
    if (!bars_root_) return out;
    collect_bars(*bars_root_, out);
    // Into this pool's units (its texts are placed relative to it).
    const eng::Rect self = world_rect(node());
    for (eng::Rect& r : out) r.center = r.center - self.center;
    return out;
}

void FloatingTextPool::place_and_show(PooledFloatingText& d, eng::Vec2 wanted) {
    const eng::Vec2 size = d.text_size();
    std::vector<eng::Rect> keep_out;
    for (const eng::Rect& bar : bar_rects()) keep_out.push_back(grown(bar, kClearance));
    std::vector<eng::Rect> others;
    for (const PooledFloatingText* t : shown_) others.push_back(grown(t->bounds(), kClearance));
    auto clear_at = [&](eng::Vec2 at) {
        // Against another text where it is now (both rise alike); against a bar over
        // the whole rise.
        const eng::Rect now{at, size};
        const eng::Rect rise{{at.x, at.y + PooledFloatingText::kRise * 0.5f},
                             {size.x, size.y + PooledFloatingText::kRise}};
        return std::none_of(others.begin(), others.end(),
                            [&](const eng::Rect& r) { return overlap(now, r); }) &&
               std::none_of(keep_out.begin(), keep_out.end(),
                            [&](const eng::Rect& r) { return overlap(rise, r); });
    };
    eng::Vec2 at = wanted;
    for (int step = 0; step <= kSearchSteps; ++step) {
        const eng::Vec2 candidate{wanted.x, wanted.y - kSearchStep * static_cast<float>(step)};
        if (clear_at(candidate)) {
            at = candidate;
            break;
        }
    }
    d.node().set_position(at);
    d.node().set_active(true);
    shown_.push_back(&d);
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
    // Heal and mana show the value as it is; the three hits show it negated.
    const bool as_is = type == FloatingTextKind::kHeal || type == FloatingTextKind::kMana;
    d->set_number(kAffix[static_cast<size_t>(kind)], as_is ? value : -value);
    place_and_show(*d, position);
}

void FloatingTextPool::show_status(eng::Vec2 position, bool gain, const std::string& text) {
    PooledFloatingText* d = take(to_int(gain ? FloatingTextKind::kGain : FloatingTextKind::kAffliction));
    d->set_status_text(text);
    place_and_show(*d, position);
}

void FloatingTextPool::give_back(PooledFloatingText& obj, FloatingTextKind type) {
    const int kind = to_int(type);
    if (kind >= 0 && kind < kKinds) pools_[static_cast<size_t>(kind)].push_back(&obj);
    std::erase(shown_, &obj);
    obj.node().set_active(false);
}

}  // namespace jq
