/*
 * Keeps the node tree and turns changes to it into component hooks. Showing, hiding or moving a
 * node compares whether it was live and active before and after, and only a difference sends
 * propagate_activation down the subtree, where enable_component and disable_component call the
 * hooks. A parent owns its children, while parent_ and engine_ are plain back pointers. destroy
 * only marks and queues a node; destroy_now runs the last hooks, unlinks it and deletes it.
 * Behaviours hand their sequences to the engine's scheduler with themselves as owner.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace eng {

Engine& Component::engine() const { return *node_->engine_; }

bool Component::node_live() const { return node_->live(); }

void Component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On a hidden or detached node only the flag changes; enable_component reads it when the node
    // is next activated.
    if (!node_ || !node_->live() || !node_->active_in_hierarchy()) return;
    if (on) {
        node_->enable_component(*this);
    } else {
        node_->disable_component(*this);
    }
}

bool Component::is_active_and_enabled() const {
    return enabled_ && node_ && node_->live() && node_->active_in_hierarchy();
}

// Reaches the scheduler through node_, so the node must still exist here; ~Node clears components_
// in its body, while engine_ is still valid.
Behaviour::~Behaviour() {
    if (attached()) engine().scheduler().stop_owned_by(this);
}

uint64_t Behaviour::start_sequence(Task task) {
    if (!is_active_and_enabled()) return 0;  // like a hidden object: nothing starts
    return engine().scheduler().start(this, std::move(task));
}

void Behaviour::stop_sequence(uint64_t id) {
    if (attached()) engine().scheduler().stop(id);
}

void Behaviour::stop_all_sequences() {
    if (attached()) engine().scheduler().stop_owned_by(this);
}

bool Behaviour::sequence_running(uint64_t id) const {
    return attached() && engine().scheduler().is_running(id);
}

namespace {
// `fn` is taken by value so that the coroutine frame owns it after invoke_repeating has returned.
// The loop has no end of its own: it runs until the sequence is stopped.
Task repeat(std::function<void()> fn, double first, double interval) {
    co_await wait(first);
    for (;;) {
        fn();
        co_await wait(interval);
    }
}
}  // namespace

// Returns 0 when the behaviour is not active and enabled, because start_sequence then drops the
// task.
uint64_t Behaviour::invoke_repeating(std::function<void()> fn, double first, double interval) {
    return start_sequence(repeat(std::move(fn), first, interval));
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children first, then our own components; sequences are stopped by the
    // behaviours' destructors.
    children_.clear();
    components_.clear();
}

bool Node::active_in_hierarchy() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->active_) return false;
    }
    return true;
}

bool Node::world_space() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (n->world_space_) return true;
    }
    return false;
}

size_t Node::sibling_index() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i) {
        if (parent_->children_[i].get() == this) return i;
    }
    return 0;
}

void Node::set_active(bool on) {
    if (active_ == on) return;
    // Must be read before the flag changes. Under a hidden parent both readings are false, so no
    // hook runs.
    const bool was = live() && active_in_hierarchy();
    active_ = on;
    const bool now = live() && active_in_hierarchy();
    if (was != now) propagate_activation(now);
}

// awake runs even if the component is disabled; only on_enable waits for enabled_. The conditions
// are tested after awake because that hook may itself disable the component or hide the node.
void Node::enable_component(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    if (c.enabled_ && !c.live_enabled_ && active_in_hierarchy()) {
        c.live_enabled_ = true;
        c.on_enable();
    }
}

void Node::disable_component(Component& c) {
    // A component whose on_enable never ran gets no on_disable. The flag is cleared before the
    // hook, so a nested call does not run it twice.
    if (c.live_enabled_) {
        c.live_enabled_ = false;
        c.on_disable();
        // Stopping after the hook also catches a sequence started by on_disable, which is possible
        // in destroy_now, where the node still counts as active.
        if (auto* b = dynamic_cast<Behaviour*>(&c)) b->stop_all_sequences();
    }
}

void Node::propagate_activation(bool becoming_active) {
    // Index loops: hooks may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (becoming_active) {
            if (!active_in_hierarchy()) return;  // a hook hid us again
            enable_component(*components_[i]);
        } else {
            disable_component(*components_[i]);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* ch = children_[i].get();
        // A child with its own flag off was not showing before and does not show now, so its whole
        // subtree is skipped.
        if (ch->active_) ch->propagate_activation(becoming_active);
    }
}

void Node::bind(Engine* e) {
    engine_ = e;
    for (auto& ch : children_) ch->bind(e);
}

// The component is linked and stored before its hooks run, so awake can already use node(). `ref`
// stays valid if a hook adds components, since a growing vector moves the pointers and not the
// objects.
void Node::attach_component(std::unique_ptr<Component> c) {
    c->node_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (live() && active_in_hierarchy()) enable_component(ref);
}

Node& Node::add_child(std::string name) { return adopt(std::make_unique<Node>(std::move(name))); }

Node& Node::adopt(std::unique_ptr<Node> child) {
    Node& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    if (live() && !ref.live()) {
        // The whole subtree gets its engine before the first hook runs, so a hook can reach live
        // nodes below its own.
        ref.bind(engine_);
        if (ref.active_in_hierarchy()) ref.propagate_activation(true);
    }
    return ref;
}

void Node::set_parent(Node& new_parent) {
    if (!parent_ || parent_ == &new_parent) {
        if (parent_ == &new_parent) {
            // Re-parenting to the same parent moves the node to the end, like a fresh add.
            auto& sib = parent_->children_;
            auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
            std::unique_ptr<Node> self = std::move(*it);
            sib.erase(it);
            sib.push_back(std::move(self));
        }
        return;
    }
    for (const Node* n = &new_parent; n; n = n->parent_) {
        if (n == this) return;  // never under our own subtree
    }
    const bool was = live() && active_in_hierarchy();
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    // The pointer is moved out first, so erasing the empty slot does not delete this node.
    sib.erase(it);
    parent_ = &new_parent;
    new_parent.children_.push_back(std::move(self));
    if (new_parent.live() && !live()) bind(new_parent.engine_);
    const bool now = live() && active_in_hierarchy();
    // Moving between two visible parents runs no hooks; moving from a visible parent to a hidden
    // one disables the subtree.
    if (was != now) propagate_activation(now);
}

void Node::destroy() {
    // Repeated calls queue the node once.
    if (destroy_requested_) return;
    destroy_requested_ = true;
    if (engine_) {
        engine_->queue_destroy(this);
    }
}

void Node::destroy_now() {
    if (live() && active_in_hierarchy()) propagate_activation(false);
    // on_destroy for every awoken component of the subtree, parents first.
    std::vector<Node*> stack{this};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (auto& c : n->components_) {
            if (c->awoken_) c->on_destroy();
            // on_destroy can still start a sequence on an active node, so sequences are stopped
            // after it.
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && n->live()) b->stop_all_sequences();
        }
        if (n->engine_) n->engine_->forget_node(n);
        for (auto& ch : n->children_) stack.push_back(ch.get());
    }
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        if (it != sib.end()) {
            // Taking ownership first lets the destructor run after the sibling list is consistent
            // again. No member may be touched once `self` goes out of scope.
            std::unique_ptr<Node> self = std::move(*it);
            sib.erase(it);
            // `self` deletes this node here.
        }
    }
}

// Takes one name per pass: "bar/icon" looks for "bar", then for "icon" below it. Empty parts are
// skipped, so "a//b" equals "a/b" and an empty path returns this node. Nodes marked for
// destruction are passed over, so a new node with the same name is found in the same frame.
Node* Node::find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (head.empty()) continue;
        const Node* next = nullptr;
        for (const auto& ch : cur->children_) {
            if (ch->name_ == head && !ch->destroy_requested_) {
                next = ch.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Node*>(cur);
}

Node* Node::find_deep(std::string_view name) const {
    for (const auto& ch : children_) {
        if (ch->name_ == name && !ch->destroy_requested_) return ch.get();
        if (Node* n = ch->find_deep(name)) return n;
    }
    return nullptr;
}

// The root's own name is left out: node b under a under the root gives "a/b", which find on the
// root accepts. The root itself gives an empty string.
std::string Node::path() const {
    if (!parent_) return {};
    const std::string up = parent_->path();
    return up.empty() ? name_ : up + "/" + name_;
}

}  // namespace eng
