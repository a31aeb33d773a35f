#pragma once
// Scene objects: a tree of named nodes with an active flag, a local position and
// scale, an optional size (the rectangle images, texts and buttons fill), and
// components.
//
// Lifecycle of a component, in the order the hooks are called:
//   awake()       once, when its node is first active in a live scene (at once if it
//                 already is when the component is added);
//   on_enable()   after awake, and each time the node becomes active again;
//   start()       once, before its first update (at the start of the next frame);
//   fixed_update() every fixed step (0.02 s of scaled time), before update;
//   update()      every frame;
//   late_update() every frame, once the frame's sequences and tweens have moved their
//                 nodes (for what must follow a moving node in the same frame);
//   on_disable()  when the node or an ancestor is hidden, or before destruction;
//   on_destroy()  once, when the node is destroyed (at the end of the frame in which
//                 destroy() was called), after on_disable.
// Hooks run in tree order (parents before children, children in order). Hiding a node
// stops the sequences its behaviours started.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/sequence.h"

namespace eng {

class Engine;
class Node;

class Component {
public:
    virtual ~Component() = default;
    Node& node() const { return *node_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    // Active and enabled, on an active node of a live scene.
    bool is_active_and_enabled() const;
    // Attached to a node of a live scene.
    bool attached() const { return node_ && node_live(); }

protected:
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void fixed_update() {}
    virtual void update() {}
    virtual void late_update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}

private:
    friend class Node;
    friend class Engine;
    bool node_live() const;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_enabled_ = false;  // on_enable called and on_disable not yet
};

// A component with timed sequences of its own.
class Behaviour : public Component {
public:
    ~Behaviour() override;
    uint64_t start_sequence(Task task);
    void stop_sequence(uint64_t id);
    void stop_all_sequences();
    bool sequence_running(uint64_t id) const;
    // Calls `fn` after `first` seconds and then every `interval` seconds of game time.
    uint64_t invoke_repeating(std::function<void()> fn, double first, double interval);
};

// How a node is placed against the edges of its frame: for the direct children of an
// interface root the frame is the visible canvas, for the children of a sized node that
// node's rectangle, and a group without a size passes its own frame on to its children
// (measured from the group's place). The node's position is measured from the chosen
// edge, so edge controls stay at the edge on any aspect.
enum class AnchorX { kCenter, kLeft, kRight };
enum class AnchorY { kCenter, kBottom, kTop };

class Node {
public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    // Active flag of this node alone, and whether it and all its ancestors are active.
    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool on);

    Node* parent() const { return parent_; }
    size_t child_count() const { return children_.size(); }
    Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t sibling_index() const;

    Node& add_child(std::string name);
    Node& adopt(std::unique_ptr<Node> child);
    // Moves this node under `new_parent` at the end of its children, keeping its local values.
    void set_parent(Node& new_parent);
    // Marks the node for destruction at the end of the frame.
    void destroy();
    bool destroying() const { return destroy_requested_; }

    // Direct child by name; "a/b/c" walks down by names.
    Node* find(std::string_view path) const;
    // First node with this name anywhere below (depth first).
    Node* find_deep(std::string_view name) const;
    std::string path() const;  // names from the scene root, joined with "/"

    Vec2 position() const { return position_; }
    void set_position(Vec2 p) { position_ = p; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }
    void set_scale(float s) { scale_ = {s, s}; }
    Vec2 size() const { return size_; }
    void set_size(Vec2 s) { size_ = s; }
    float rotation() const { return rotation_; }  // degrees, drawing only
    void set_rotation(float deg) { rotation_ = deg; }
    AnchorX anchor_x() const { return anchor_x_; }
    AnchorY anchor_y() const { return anchor_y_; }
    void set_anchor(AnchorX x, AnchorY y) {
        anchor_x_ = x;
        anchor_y_ = y;
    }
    // A root drawn through the camera (world units) instead of the interface canvas.
    bool world_space() const;
    bool world_space_self() const { return world_space_; }
    // Drawing order of the scene's top-level objects: lower layers are drawn first
    // (behind); equal layers keep their tree order. Waking and updating always follow
    // the tree order.
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }
    // A node drawn, and touched, above the rest of its top-level object: its subtree is
    // drawn after everything else of that object, so a modal card deep inside a page
    // (with its shade) covers the bars and buttons drawn after the page too.
    bool draws_on_top() const { return on_top_; }
    void set_draws_on_top(bool on) { on_top_ = on; }
    void set_world_space(bool on) { world_space_ = on; }

    // Visual-only adjustments written by animators and buttons: they move and tint
    // what is drawn without touching the node's own position and scale.
    struct Visual {
        Vec2 offset{0, 0};
        Vec2 scale{1, 1};
        Color tint{1, 1, 1, 1};
        float flash = 0.0f;  // 0..1 towards white
        float rotation = 0.0f;
    };
    Visual& visual() { return visual_; }
    const Visual& visual() const { return visual_; }
    float press_scale() const { return press_scale_; }
    void set_press_scale(float s) { press_scale_ = s; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach_component(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* get_in_children() const {
        if (auto* t = get<T>()) return t;
        for (const auto& ch : children_) {
            if (auto* t = ch->get_in_children<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Engine* engine() const { return engine_; }
    bool live() const { return engine_ != nullptr; }

private:
    friend class Engine;
    friend class Component;
    void attach_component(std::unique_ptr<Component> c);
    void propagate_activation(bool becoming_active);
    void bind(Engine* e);
    void enable_component(Component& c);
    void disable_component(Component& c);
    void destroy_now();

    std::string name_;
    bool active_ = true;
    bool destroy_requested_ = false;
    bool world_space_ = false;
    Node* parent_ = nullptr;
    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 size_{0, 0};
    float rotation_ = 0.0f;
    int layer_ = 0;
    bool on_top_ = false;
    AnchorX anchor_x_ = AnchorX::kCenter;
    AnchorY anchor_y_ = AnchorY::kCenter;
    Visual visual_;
    float press_scale_ = 1.0f;
};

}  // namespace eng
