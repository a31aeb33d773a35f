// Scene objects: lifecycle order, finding, re-parenting, deferred destruction and
// templates.
#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace {

// A behaviour that writes its name and the hook being called into a shared log is hung on nodes,
// and the tests compare that log with the expected order. The scene is changed through node calls,
// and frames are run where a hook or a removal waits for one. The log is borrowed by pointer, so
// it has to outlive the nodes. Only the first update is written, which keeps the expected lists
// the same however many frames run.
struct Hooks : eng::Behaviour {
    explicit Hooks(std::vector<std::string>* o, std::string n) : out(o), name(std::move(n)) {}
    std::vector<std::string>* out;
    std::string name;
    void awake() override { out->push_back(name + ".awake"); }
    void on_enable() override { out->push_back(name + ".enable"); }
    void start() override { out->push_back(name + ".start"); }
    void update() override {
        if (updates++ == 0) out->push_back(name + ".update");
    }
    void on_disable() override { out->push_back(name + ".disable"); }
    void on_destroy() override { out->push_back(name + ".destroy"); }
    int updates = 0;
};

// The log sits in a base class because a member of NodeTest would be destroyed before the engine
// base. Bases go in reverse order, so this one must stay listed ahead of EngineFixture.
struct LogHolder {
    std::vector<std::string> log;
};

// The log outlives the engine, whose teardown still calls hooks that write to it.
struct NodeTest : ::testing::Test, LogHolder, test::EngineFixture {};

TEST_F(NodeTest, LifecycleOrder) {
    auto& parent = engine().root().add_child("p");
    parent.add<Hooks>(&log, "p");
    auto& child = parent.add_child("c");
    child.add<Hooks>(&log, "c");
    frames(1);
    // Hiding and showing again repeats only disable and enable, parent before child; awake and
    // start do not come a second time.
    parent.set_active(false);
    parent.set_active(true);
    parent.destroy();
    EXPECT_EQ(engine().root().child_count(), 1u) << "destruction waits for the end of the frame";
    EXPECT_EQ(engine().root().find("p"), nullptr) << "but the object can no longer be found";
    frames(1);
    EXPECT_EQ(engine().root().child_count(), 0u);
    const std::vector<std::string> want = {
        "p.awake",   "p.enable",  "c.awake",  "c.enable", "p.start",   "c.start",   "p.update",  "c.update",
        "p.disable", "c.disable", "p.enable", "c.enable", "p.disable", "c.disable", "p.destroy", "c.destroy"};
    EXPECT_EQ(log, want);
}

TEST_F(NodeTest, InactiveObjectWakesWhenFirstShown) {
    auto& n = engine().root().add_child("n");
    // Hidden before the behaviour is added, as adding it to an active node would wake it.
    n.set_active(false);
    n.add<Hooks>(&log, "n");
    frames(2);
    EXPECT_TRUE(log.empty());
    n.set_active(true);
    frames(1);
    const std::vector<std::string> want = {"n.awake", "n.enable", "n.start", "n.update"};
    EXPECT_EQ(log, want);
}

TEST_F(NodeTest, FindByNameAndPath) {
    auto& a = engine().root().add_child("A");
    auto& b = a.add_child("B");
    b.add_child("C");
    a.add_child("C");
    EXPECT_EQ(engine().root().find("A/B/C"), b.child(0));
    EXPECT_EQ(engine().root().find("A/C"), a.child(1));
    EXPECT_EQ(engine().root().find("A/X"), nullptr);
    // Both B and A have a child called C. The search goes down into B before it reaches A's own C.
    EXPECT_EQ(a.find_deep("C"), b.child(0)) << "depth first";
    EXPECT_EQ(b.child(0)->path(), "A/B/C");
}

TEST_F(NodeTest, ReparentKeepsLocalValuesAndFollowsActivity) {
    auto& shown = engine().root().add_child("shown");
    auto& hidden = engine().root().add_child("hidden");
    hidden.set_active(false);
    auto& n = shown.add_child("n");
    n.add<Hooks>(&log, "n");
    n.set_position({3, 4});
    frames(1);
    // Clears the start-up entries, so that what follows comes from the move alone.
    log.clear();
    n.set_parent(hidden);
    EXPECT_EQ(n.parent(), &hidden);
    EXPECT_EQ(n.position(), (eng::Vec2{3, 4}));
    EXPECT_EQ(log, std::vector<std::string>{"n.disable"});
    n.set_parent(n);  // never under itself
    EXPECT_EQ(n.parent(), &hidden);
}

TEST_F(NodeTest, TemplatesBuildFreshTrees) {
    // The function runs once per instantiate call, so the two trees share no nodes.
    engine().register_template("Thing", [this](eng::Engine&) {
        auto n = std::make_unique<eng::Node>("Thing");
        n->add_child("Part");
        n->add<Hooks>(&log, "t");
        return n;
    });
    auto* a = engine().instantiate("Thing", engine().root());
    auto* b = engine().instantiate("Thing", engine().root());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a->find("Part"), nullptr);
    // No frame has run yet, so both objects were woken by the time instantiate returned.
    EXPECT_EQ(std::count(log.begin(), log.end(), "t.awake"), 2);
    EXPECT_EQ(engine().instantiate("Nothing", engine().root()), nullptr);
    // This is the engine's own message log, not the fixture's list of hook calls.
    EXPECT_TRUE(engine().log().contains("missing template: Nothing"));
}

}  // namespace
