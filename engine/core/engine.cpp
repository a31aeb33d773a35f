#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/settings_store.h"
#include "engine/core/widgets.h"

namespace eng {

namespace {

uint64_t fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

Engine::Engine(Platform& platform, std::filesystem::path resource_root, SettingsStore& store, uint64_t seed)
    : platform_(platform),
      store_(store),
      scheduler_(clock_),
      random_(seed),
      resources_(std::move(resource_root), log_),
      root_(std::make_unique<Node>("")) {
    root_->bind(this);
    platform_.attach(resources_, log_);
    viewport_.resize(platform_.window_size());
    save_status_.moved_to = store_.moved_to();
    save_status_.stale_log = store_.stale_log();
}

Engine::~Engine() {
    if (root_) {
        root_->set_active(false);
        root_.reset();
    }
    // A last try, waiting for a lock as any first try does; what still fails is
    // reported by the store when it closes.
    retry_in_ = 0.0;
    save(false);
}

bool Engine::save(bool checkpoint) {
    const std::filesystem::path before = store_.file();
    bool ok = true;
    if (checkpoint) {
        // Folding the log into the file loses nothing when it fails (the log keeps every
        // commit), so the player is not told; the next checkpoint tries again.
        try {
            store_.checkpoint();
        } catch (const StoreError& e) {
            ok = false;
            log_.line("cannot checkpoint the save: " + std::string(e.what()));
        }
    } else {
        if (save_status_.trouble != SaveStatus::Trouble::kNone && retry_in_ > 0.0) return false;
        const bool wrote = store_.has_pending();
        try {
            store_.commit();
        } catch (const StoreError& e) {
            ok = false;
            retry_in_ = SaveStatus::kRetrySeconds;
            const SaveStatus::Trouble trouble =
                e.kind() == StoreError::Kind::kFull   ? SaveStatus::Trouble::kFull
                : e.kind() == StoreError::Kind::kBusy ? SaveStatus::Trouble::kBusy
                                                      : SaveStatus::Trouble::kOther;
            if (trouble != save_status_.trouble) {
                // Said once per kind of trouble, not once a retry.
                log_.line("cannot save: " + std::string(e.what()));
                save_status_.trouble = trouble;
                save_status_.error = e.what();
                ++save_status_.changes;
            }
        }
        if (ok && wrote && save_status_.trouble != SaveStatus::Trouble::kNone) {
            log_.line("saving again");
            save_status_.trouble = SaveStatus::Trouble::kNone;
            save_status_.error.clear();
            ++save_status_.changes;
        }
    }
    if (store_.file() != before) {
        log_.line("save file replaced: " + store_.kept_from().string() + "; saving to " +
                  store_.file().string());
        save_status_.replaced = store_.kept_from();
        save_status_.kept_in = store_.file();
        ++save_status_.changes;
    }
    return ok;
}

void Engine::save_now() {
    retry_in_ = 0.0;
    if (save(false)) save(true);
}

void Engine::register_scene(const std::string& name, SceneBuilder builder, int prepare_steps) {
    scenes_[name] = {std::move(builder), std::max(1, prepare_steps)};
}

void Engine::load_scene(const std::string& name) {
    if (in_frame_) {
        pending_scene_ = name;
    } else {
        apply_scene(name);
    }
}

SceneLoad& Engine::load_scene_async(const std::string& name) {
    loading_ = std::make_unique<SceneLoad>();
    loading_->name = name;
    auto it = scenes_.find(name);
    loading_->steps_total = it == scenes_.end() ? 1 : it->second.second;
    return *loading_;
}

void Engine::apply_scene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log_.line("unknown scene: " + name);
        return;
    }
    log_.line("scene: " + (scene_name_.empty() ? std::string("(none)") : scene_name_) + " -> " + name);
    pressed_ = nullptr;
    hits_stale_ = true;
    if (root_) {
        root_->set_active(false);  // on_disable everywhere, sequences stop
        std::vector<Node*> stack{root_.get()};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            for (const auto& c : n->components()) {
                if (c->awoken_) c->on_destroy();
            }
            for (const auto& ch : n->children()) stack.push_back(ch.get());
        }
        root_.reset();
    }
    tweens_ = Tweens{};
    destroy_queue_.clear();
    camera_ = Camera{};
    clock_.set_time_scale(1.0f);
    // The whole tree is built first and woken afterwards, in tree order, so every
    // awake() can rely on the other objects of the scene existing.
    auto fresh = std::make_unique<Node>("");
    it->second.first(*this, *fresh);
    root_ = std::move(fresh);
    scene_name_ = name;
    root_->bind(this);
    root_->propagate_activation(true);
    if (save(false)) save(true);
}

void Engine::register_template(const std::string& name, Template t) { templates_[name] = std::move(t); }

Node* Engine::instantiate(const std::string& name, Node& parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        log_.line("missing template: " + name);
        return nullptr;
    }
    std::unique_ptr<Node> tree = it->second(*this);
    if (!tree) return nullptr;
    return &parent.adopt(std::move(tree));
}

void Engine::forget_node(Node* n) {
    if (pressed_ && &pressed_->node() == n) pressed_ = nullptr;
    hits_stale_ = true;  // the targets may point at it
    tweens_.cancel(*n);
    std::replace(destroy_queue_.begin(), destroy_queue_.end(), n, static_cast<Node*>(nullptr));
}

Date Engine::today() const {
    if (date_override_) return *date_override_;
    return platform_.local_date();
}

bool Engine::open_url(const std::string& url) { return platform_.open_url(url); }

Vec2 Engine::world_to_canvas(Vec2 w) const {
    const float k = camera_.units_to_canvas();
    return {(w.x - camera_.position.x) * k + camera_.offset.x,
            (w.y - camera_.position.y) * k + camera_.offset.y};
}

Vec2 Engine::canvas_to_world(Vec2 c) const {
    const float k = camera_.units_to_canvas();
    return {(c.x - camera_.offset.x) / k + camera_.position.x,
            (c.y - camera_.offset.y) / k + camera_.position.y};
}

// ------------------------------------------------------------------ frame

namespace {

template <class F>
void for_each_active(Node& n, F&& f) {
    if (!n.active_self()) return;
    f(n);
    for (size_t i = 0; i < n.child_count(); ++i) for_each_active(*n.child(i), f);
}

}  // namespace

void Engine::deliver_pointer_events() {
    if (input_.pointer_events().empty()) return;
    if (hits_stale_) gather_frame(false);
    for (const auto& ev : input_.pointer_events()) {
        if (ev.phase == PointerPhase::kDown) {
            const Hit* top = top_hit(ev.canvas);
            Button* b = top ? top->button : nullptr;
            if (b && b->pressable()) {
                pressed_ = b;
                b->press();
            } else if (b) {
                b->refuse();
            }
        } else if (ev.phase == PointerPhase::kUp && pressed_) {
            Button* b = pressed_;
            pressed_ = nullptr;
            b->release(b->pressable() && hit_test(ev.canvas) == b);
        }
    }
}

void Engine::tap(Vec2 canvas) {
    input_.push_pointer(PointerPhase::kDown, canvas);
    input_.push_pointer(PointerPhase::kUp, canvas);
}

Engine::Reach Engine::reach(Node& node, std::string* why) {
    Button* b = node.get<Button>();
    auto fail = [&](Reach r, const std::string& reason) {
        if (why) *why = reason;
        return r;
    };
    if (!b) return fail(Reach::kNo, "has no button");
    if (!node.active_in_hierarchy()) return fail(Reach::kNo, "is hidden");
    // Switched off or under a group that takes no touches: nothing there to touch.
    if (!b->pressable() && b->interactable()) return fail(Reach::kNo, "is not interactable");
    // The targets as the tree is now: a cover opened earlier in this frame counts.
    gather_frame(false);
    const auto own = std::find_if(hits_.rbegin(), hits_.rend(), [b](const Hit& h) { return h.button == b; });
    if (own == hits_.rend()) return fail(Reach::kNo, "is not on the screen");
    // The part of it on the screen; a finger goes to its middle.
    const Rect& r = own->rect;
    const float left = std::max(r.center.x - r.size.x * 0.5f, -viewport_.visible.x * 0.5f);
    const float right = std::min(r.center.x + r.size.x * 0.5f, viewport_.visible.x * 0.5f);
    const float bottom = std::max(r.center.y - r.size.y * 0.5f, -viewport_.visible.y * 0.5f);
    const float top = std::min(r.center.y + r.size.y * 0.5f, viewport_.visible.y * 0.5f);
    if (left > right || bottom > top) return fail(Reach::kNo, "is off the screen");
    const Hit* over = top_hit({(left + right) * 0.5f, (bottom + top) * 0.5f});
    if (over && over->button != b) return fail(Reach::kNo, "is covered by " + over->node->path());
    if (!b->interactable()) return fail(Reach::kRefused, "is not interactable");
    return Reach::kYes;
}

bool Engine::reachable(Node& node, std::string* why) { return reach(node, why) == Reach::kYes; }

bool Engine::click(Node& node, std::string* why) {
    const Reach r = reach(node, why);
    Button* b = node.get<Button>();
    // A touch on a control that can't be used reaches it, which may say why.
    if (r == Reach::kRefused) b->refuse();
    if (r != Reach::kYes) return false;
    b->press();
    b->release(true);
    return true;
}

void Engine::step(double real_dt) {
    in_frame_ = true;
    viewport_.resize(platform_.window_size());
    const int fixed_steps = clock_.advance(real_dt);

    deliver_pointer_events();

    // The components this frame runs, gathered once in tree order. Components added
    // during the frame start on the next one; one hidden meanwhile is skipped, and none
    // is deleted before the frame ends (destruction waits for its end).
    frame_components_.clear();
    for_each_active(*root_, [&](Node& n) {
        for (const auto& c : n.components()) {
            if (c->live_enabled_) frame_components_.push_back(c.get());
        }
    });
    const size_t count = frame_components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = frame_components_[i];
        if (c->live_enabled_ && !c->started_) {
            c->started_ = true;
            c->start();
        }
    }
    for (int s = 0; s < fixed_steps; ++s) {
        for (size_t i = 0; i < count; ++i) {
            Component* c = frame_components_[i];
            if (c->live_enabled_ && c->started_) c->fixed_update();
        }
        clock_.on_fixed_step();
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = frame_components_[i];
        if (c->live_enabled_ && c->started_) c->update();
    }
    scheduler_.resume_ready();
    tweens_.advance(clock_.delta_time(), clock_.unscaled_delta_time());
    for (size_t i = 0; i < count; ++i) {
        Component* c = frame_components_[i];
        if (c->live_enabled_ && c->started_) c->late_update();
    }

    if (loading_ && !loading_->done) {
        loading_->steps_done = std::min(loading_->steps_done + 1, loading_->steps_total);
        loading_->progress =
            0.9f * static_cast<float>(loading_->steps_done) / static_cast<float>(loading_->steps_total);
        if (loading_->steps_done >= loading_->steps_total && loading_->allow_activation) {
            loading_->progress = 1.0f;
            loading_->done = true;
            pending_scene_ = loading_->name;
        }
    }

    // Destroy what was marked this frame (a node destroyed with its parent is skipped).
    while (!destroy_queue_.empty()) {
        std::vector<Node*> q;
        q.swap(destroy_queue_);
        for (Node*& n : q) {
            if (n) {
                Node* victim = n;
                n = nullptr;
                victim->destroy_now();
            }
        }
    }
    if (pending_scene_) {
        std::string next = *pending_scene_;
        pending_scene_.reset();
        apply_scene(next);
        if (loading_ && loading_->done) loading_.reset();
    }
    input_.end_frame();
    if (drawing_) {
        build_draw_list();
    } else {
        hits_stale_ = true;
    }
    // One transaction per frame; once the store has been quiet for two seconds the
    // write-ahead log is folded back, away from busy frames.
    // A failed save is tried again after a pause of real time, not every frame.
    retry_in_ -= real_dt;
    const bool wrote = store_.has_pending();
    const bool saved = save(false);
    if (wrote) {
        quiet_frames_ = 0;
    } else if (++quiet_frames_ == kCheckpointAfterQuietFrames && saved) {
        save(true);
    }
    in_frame_ = false;
}

void Engine::build_draw_list() { gather_frame(true); }

void Engine::gather_frame(bool draw) {
    if (draw) draw_list_.cmds.clear();
    hits_.clear();
    hits_stale_ = false;

    struct Ctx {
        Placement at;
        Vec2 parent_size;
        bool blocked;  // raycasts off in a group above
        bool world;
        bool group_off;  // a group above is not interactable
        bool greyed;     // drawn as a control that can't be used (from here down)
    };
    // Subtrees drawn on top of their top-level object, with what they inherit, put off
    // until the rest of that object is drawn.
    std::vector<std::pair<Node*, Ctx>> on_top;
    bool drawing_on_top = false;
    std::function<void(Node&, const Ctx&, bool top_ui)> visit = [&](Node& n, const Ctx& up, bool top_ui) {
        if (!n.active_self()) return;
        if (n.draws_on_top() && !drawing_on_top) {
            on_top.emplace_back(&n, up);
            return;
        }
        drawing_on_top = false;
        Ctx up_here = up;
        if (n.world_space_self() && !up.world) {
            // A world-space subtree: its positions are world units through the camera.
            const float k = camera_.units_to_canvas();
            up_here.at.center = world_to_canvas({0, 0});
            up_here.at.scale = {k, k};
            up_here.world = true;
        }
        Ctx me = up_here;
        const Node::Visual& vis = n.visual();
        Vec2 pos = n.position();
        if (n.anchor_x() == AnchorX::kLeft) pos.x -= up_here.parent_size.x * 0.5f;
        if (n.anchor_x() == AnchorX::kRight) pos.x += up_here.parent_size.x * 0.5f;
        if (n.anchor_y() == AnchorY::kBottom) pos.y -= up_here.parent_size.y * 0.5f;
        if (n.anchor_y() == AnchorY::kTop) pos.y += up_here.parent_size.y * 0.5f;
        pos = pos + vis.offset;
        me.at.center = {up_here.at.center.x + pos.x * up_here.at.scale.x,
                        up_here.at.center.y + pos.y * up_here.at.scale.y};
        const float ps = n.press_scale();
        me.at.scale = up_here.at.scale * n.scale() * vis.scale * ps;
        me.at.tint = up_here.at.tint * vis.tint;
        me.at.flash = std::max(up_here.at.flash, vis.flash);
        me.at.rotation = up.at.rotation + vis.rotation + n.rotation();
        // A group without a size of its own passes its frame on, so its children can
        // anchor to the same edges as the group (a corner of a right-edge column).
        const bool sized = n.size().x > 0.0f || n.size().y > 0.0f;
        me.parent_size = top_ui ? viewport_.visible : (sized ? n.size() : up_here.parent_size);
        if (const Group* g = n.get<Group>()) {
            me.at.tint.a *= g->alpha();
            if (!g->blocks_raycasts() || !g->interactable()) me.blocked = true;
            if (!g->interactable()) me.group_off = true;
        }
        if (me.at.tint.a <= 0.0f) return;
        Button* button = n.get<Button>();
        if (button && !button->live_enabled_) button = nullptr;
        if (button) {
            auto shade = [&](float k) { me.at.shade *= k; };
            if (!button->interactable() || me.group_off) {
                if (!me.greyed) {
                    me.greyed = true;
                    me.at.saturation = std::min(me.at.saturation, Button::kDisabledSaturation);
                    shade(Button::kDisabledShade);
                }
            } else if (button->pressed()) {
                shade(Button::kPressedShade);
            }
        }
        // A mirrored node (negative scale) still covers its area; one scaled to nothing
        // (a panel opening from a point) is not there to be touched yet.
        const Vec2 extent = n.size() * me.at.scale;
        const Rect rect{me.at.center, {std::fabs(extent.x), std::fabs(extent.y)}};
        const bool touchable = !me.blocked && rect.size.x > 0.0f && rect.size.y > 0.0f;
        for (const auto& c : n.components()) {
            if (!c->live_enabled_) continue;
            if (auto* gph = dynamic_cast<Graphic*>(c.get())) {
                if (draw) gph->draw(me.at, draw_list_);
                if (gph->raycast_target() && touchable) hits_.push_back({rect, &n, nullptr});
            }
        }
        if (touchable && button) hits_.push_back({rect, &n, button});
        for (size_t i = 0; i < n.child_count(); ++i) visit(*n.child(i), me, false);
    };

    // Everything is drawn in tree order; a world-space subtree goes through the camera,
    // the rest is on the interface canvas.
    std::vector<Node*> tops;
    tops.reserve(root_->child_count());
    for (size_t i = 0; i < root_->child_count(); ++i) tops.push_back(root_->child(i));
    std::stable_sort(tops.begin(), tops.end(),
                     [](const Node* a, const Node* b) { return a->layer() < b->layer(); });
    for (Node* top_ptr : tops) {
        Node& top = *top_ptr;
        Ctx ctx;
        ctx.at.center = {0, 0};
        ctx.parent_size = viewport_.visible;
        ctx.blocked = false;
        ctx.world = false;
        ctx.group_off = false;
        ctx.greyed = false;
        visit(top, ctx, !top.world_space_self());
        // In the order they were met; one inside another waits for the next round.
        while (!on_top.empty()) {
            auto later = std::move(on_top);
            on_top.clear();
            for (auto& [node, up] : later) {
                drawing_on_top = true;
                visit(*node, up, false);
            }
        }
    }
    if (!draw) return;
    uint64_t h = 1469598103934665603ull;
    for (const auto& c : draw_list_.cmds) {
        h = fnv(h, &c.kind, sizeof c.kind);
        h = fnv(h, &c.image, sizeof c.image);
        h = fnv(h, &c.dst, sizeof c.dst);
        h = fnv(h, &c.color, sizeof c.color);
        h = fnv(h, &c.flash, sizeof c.flash);
        h = fnv(h, &c.rotation, sizeof c.rotation);
        h = fnv(h, &c.outline, sizeof c.outline);
        h = fnv(h, &c.saturation, sizeof c.saturation);
        h = fnv(h, &c.uv_min, sizeof(Vec2) * 2);
        h = fnv(h, c.text.data(), c.text.size());
    }
    draw_list_.hash = fnv(h, &viewport_.window, sizeof viewport_.window);
}

const Engine::Hit* Engine::top_hit(Vec2 canvas) {
    if (hits_stale_) gather_frame(false);
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (it->rect.contains(canvas)) return &*it;
    }
    return nullptr;
}

std::optional<Rect> Engine::button_rect(Node& node) {
    const Button* b = node.get<Button>();
    if (!b || !node.active_in_hierarchy()) return std::nullopt;
    // The targets as the tree is now: one shown earlier in this frame counts.
    gather_frame(false);
    for (const Hit& h : hits_) {
        if (h.button == b) return h.rect;
    }
    return std::nullopt;
}

Button* Engine::hit_test(Vec2 canvas) {
    // A backdrop blocks what is below it, and so does a button that can't be used.
    const Hit* top = top_hit(canvas);
    return top && top->button && top->button->pressable() ? top->button : nullptr;
}

}  // namespace eng
