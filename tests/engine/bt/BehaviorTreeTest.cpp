// The behaviour-tree core: each component runs its own copy of a tree,
// ticked once a frame by the manager; shared variables by name; tree
// events routed by their number of values.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/bt/BehaviorManager.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Guid.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SphereCollider.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using engine::BehaviorTree;
using engine::ExternalTree;
using engine::SceneObject;
using engine::TaskStatus;
using engine::Value;

namespace {

// Writes its calls to a log shared by every copy, tagged with its owner's
// object, and reports `results` in turn (Running once they run out).
class Probe : public engine::TaskOf<Probe> {
public:
    // The log is held by shared pointer, so copies made from one probe append to the same vector,
    // while the results and the read position are plain values that each copy has for itself.
    Probe(std::shared_ptr<std::vector<std::string>> log, std::vector<TaskStatus> results)
        : log_(std::move(log)), results_(std::move(results)) {}

    void OnAwake() override { Write("awake"); }
    void OnStart() override { Write("start"); }
    TaskStatus OnUpdate() override {
        Write("update");
        // With results {Running, Success} the first two updates report those and the third onwards
        // reports Running. The position is not put back in OnReset, so a restarted copy goes on
        // from where it stood instead of replaying its list.
        return next_ < results_.size() ? results_[next_++] : TaskStatus::Running;
    }
    void OnEnd() override { Write("end"); }
    void OnReset() override { Write("reset"); }
    void OnBehaviorComplete() override { Write("complete"); }

private:
    void Write(const std::string& what) {
        // A probe without an owning object is logged as "?", so the entry is still written and the
        // name is not read through a null pointer.
        log_->push_back((gameObject() ? gameObject()->name() : std::string("?")) + ":" + what);
    }
    std::shared_ptr<std::vector<std::string>> log_;
    std::vector<TaskStatus> results_;
    size_t next_ = 0;
};

class BehaviorTreeTest : public ::testing::Test {
protected:
    // Wraps one Probe as the root of an asset. The probe writes to the fixture's log, which is how
    // a test sees the calls of copies it never holds itself.
    std::shared_ptr<ExternalTree> Tree(std::vector<TaskStatus> results) {
        return std::make_shared<ExternalTree>("probe", std::make_unique<Probe>(log, std::move(results)));
    }
    // Returns a component that has no tree yet and does not start by itself: a test gives it a
    // tree and then calls EnableBehavior, so it decides when the first callback appears in the
    // log.
    BehaviorTree* Component(const std::string& name, bool restart) {
        auto* t = SceneObject::Create(name)->AddComponent<BehaviorTree>();
        t->startWhenEnabled = false;
        t->restartWhenComplete = restart;
        return t;
    }
    testsupport::FrameDriver frames;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST_F(BehaviorTreeTest, EachComponentRunsItsOwnCopyOnceAFrame) {
    auto tree = Tree({TaskStatus::Running, TaskStatus::Success});
    BehaviorTree* a = Component("a", true);
    BehaviorTree* b = Component("b", false);
    a->SetExternalTree(tree);
    b->SetExternalTree(tree);
    // Both components were given the same asset, yet their roots are different objects; a shared
    // root would mix the read positions of a and b.
    EXPECT_NE(a->root(), b->root());
    // The manager comes into being with the first tree that starts, so merely assigning trees must
    // leave the instance null.
    EXPECT_EQ(engine::BehaviorManager::instance(), nullptr);  // nothing started yet

    a->EnableBehavior();
    b->EnableBehavior();
    ASSERT_NE(engine::BehaviorManager::instance(), nullptr);
    // Waking happens inside EnableBehavior, before any frame has run; OnStart waits for the first
    // tick.
    EXPECT_EQ(*log, (std::vector<std::string>{"a:awake", "b:awake"}));
    log->clear();
    // Frame one starts both and both report Running. In frame two both report Success: a ends and
    // is reset, b ends and completes. Frame three holds only a, which is started again at its next
    // tick and not in the tick that completed it.
    frames.Step(3);
    // a restarts when complete (its copy has no results left: Running from
    // then on); b ends for good.
    EXPECT_EQ(*log, (std::vector<std::string>{"a:start", "a:update", "b:start", "b:update", "a:update",
                                              "a:end", "a:reset", "b:update", "b:end", "b:complete",
                                              "a:start", "a:update"}));
    EXPECT_TRUE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(b->status(), TaskStatus::Success);
    // The finished tree has left the manager, so only a is counted.
    EXPECT_EQ(engine::BehaviorManager::instance()->treeCount(), 1u);

    // Disabling ends the running tree for good; enabling again wakes no one.
    log->clear();
    // Ending happens within the call, without a frame being stepped. A tree that would restart
    // after completing still gets its complete callback here, because this end is final.
    a->SetEnabled(false);
    EXPECT_EQ(*log, (std::vector<std::string>{"a:end", "a:complete"}));
    a->SetEnabled(true);
    EXPECT_FALSE(a->isRunning());  // not started when enabled
    a->EnableBehavior();
    frames.Step();
    EXPECT_EQ(log->back(), "a:update");
    // The component kept its copy of the tree through being disabled, so starting it again does
    // not wake the tasks a second time.
    EXPECT_EQ(std::count(log->begin(), log->end(), "a:awake"), 0);
}

TEST_F(BehaviorTreeTest, ARootlessTreeOrADisabledComponentNeverRuns) {
    BehaviorTree* t = Component("fish", true);
    // An asset without a root is accepted, but enabling it starts nothing and does not even create
    // the manager.
    t->SetExternalTree(std::make_shared<ExternalTree>("empty"));
    t->EnableBehavior();
    EXPECT_FALSE(t->isRunning());
    EXPECT_EQ(engine::BehaviorManager::instance(), nullptr);

    // A probe with no results stays Running, so from here on only the component's own state can
    // keep the tree from running or end it.
    t->SetExternalTree(Tree({}));
    t->SetEnabled(false);
    t->EnableBehavior();
    EXPECT_FALSE(t->isRunning());
    // Started when enabled, once asked to be.
    t->startWhenEnabled = true;
    t->SetEnabled(true);
    EXPECT_TRUE(t->isRunning());
    // A new tree ends the running one first.
    t->SetExternalTree(nullptr);
    EXPECT_FALSE(t->isRunning());
    EXPECT_EQ(log->back(), "fish:complete");
}

TEST_F(BehaviorTreeTest, SharedVariablesAreSetOrUnsetByNameAndTreesBringTheirOwn) {
    BehaviorTree* t = Component("fish", false);
    t->SetVariableValue<std::string>("FISH_GUID", "100");
    // A variable holding null still counts as set. This keeps "set to nothing" apart from "not
    // set", which reading the reference alone could not tell.
    t->SetVariableValue<engine::Ref<engine::Object>>("HIPS", nullptr);  // set, to nothing
    EXPECT_EQ(*t->variables().GetValue<std::string>("FISH_GUID"), "100");
    ASSERT_NE(t->GetVariable("HIPS"), nullptr);
    EXPECT_TRUE(t->GetVariable("HIPS")->IsSet());
    // GetValue returns a pointer to the value, and null when the variable holds another type, so a
    // caller has to check it before reading.
    EXPECT_EQ(t->variables().GetValue<std::string>("HIPS"), nullptr);  // not a text
    // An unset variable also reads as null, even when asked for with its former type.
    t->GetVariable("FISH_GUID")->Unset();
    EXPECT_EQ(t->variables().GetValue<std::string>("FISH_GUID"), nullptr);
    // A value of another type replaces the variable.
    t->SetVariableValue<std::int32_t>("FISH_GUID", 7);
    EXPECT_EQ(*t->variables().GetValue<std::int32_t>("FISH_GUID"), 7);

    auto tree = Tree({});
    tree->variables().SetValue<float>("speed", 2.5f);
    // The name is already taken on the component, with the value 7. Assigning the tree below must
    // overwrite it with 1, so the tree's values win over earlier ones.
    tree->variables().SetValue<std::int32_t>("FISH_GUID", 1);
    bool called = false;
    // The lambda refers to the local flag, so calling the component's copy of the function still
    // changes the flag checked here.
    tree->variables().SetValue<std::function<void(engine::Object*)>>(
        "cb", [&](engine::Object* o) { called = o != nullptr; });
    t->SetExternalTree(tree);
    EXPECT_EQ(*t->variables().GetValue<float>("speed"), 2.5f);
    EXPECT_EQ(*t->variables().GetValue<std::int32_t>("FISH_GUID"), 1);
    (*t->variables().GetValue<std::function<void(engine::Object*)>>("cb"))(t);
    EXPECT_TRUE(called);
    // The tree's own values stay its own.
    t->SetVariableValue<float>("speed", 9.0f);
    EXPECT_EQ(*tree->variables().GetValue<float>("speed"), 2.5f);
}

TEST_F(BehaviorTreeTest, EventsReachTheHandlersOfTheirNumberOfValues) {
    testsupport::LogCapture logs;
    BehaviorTree* t = Component("fish", false);
    std::vector<std::string> heard;
    int dummy = 0;
    // A handler is known by its owner pointer, its name and its number of values. The four
    // registrations share owner and name and differ only in arity, so they live side by side under
    // one event.
    t->RegisterEvent("E", {&dummy, "none", [&] { heard.push_back("0"); }});
    t->RegisterEvent("E", {&dummy, "one", [&](const Value& a) { heard.push_back("1:" + a.ToString()); }});
    t->RegisterEvent("E", {&dummy, "two", [&](const Value& a, const Value& b) {
                               heard.push_back("2:" + a.ToString() + b.ToString());
                           }});
    t->RegisterEvent("E", {&dummy, "three", [&](const Value& a, const Value& b, const Value& c) {
                               heard.push_back("3:" + a.ToString() + b.ToString() + c.ToString());
                           }});
    t->SendEvent("E");
    t->SendEvent("E", 1);
    t->SendEvent("E", 1, "x");
    t->SendEvent("E", 1, "x", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"0", "1:1", "2:1x", "3:1xTrue"}));

    // The same handler again replaces it; a throwing one is logged and the
    // others still hear; removing takes the one of that arity.
    heard.clear();
    t->RegisterEvent("E", {&dummy, "one", [&](const Value&) -> void { throw std::runtime_error("boom"); }});
    // The name and arity are the same but the owner is another, so this one is added and replaces
    // nothing. The event now has five handlers.
    t->RegisterEvent("E", {&heard, "one", [&](const Value& a) { heard.push_back("other:" + a.ToString()); }});
    t->SendEvent("E", 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"other:2"}));
    EXPECT_TRUE(logs.Contains("BehaviorTree SendEvent Error, Event:E, Error:boom"));
    // The lambda passed here is a new one, so the match cannot rest on the function itself. One of
    // the five handlers goes, which leaves no values, two, three and the other owner's.
    t->UnregisterEvent("E", {&dummy, "one", [](const Value&) {}});
    EXPECT_EQ(t->EventHandlerCount("E"), 4u);
    t->SendEvent("Unknown", 1);  // nobody listens: nothing happens
}

TEST(EngineExtrasTest, VectorSlerpTurnsByAngleAndScalesLinearly) {
    using engine::Vector3;
    // The lengths 2 and 4 blend to 3, and half of the right angle between the directions is 45
    // degrees.
    Vector3 half = Vector3::Slerp({2, 0, 0}, {0, 4, 0}, 0.5f);
    EXPECT_NEAR(half.magnitude(), 3.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(half, {1, 0, 0}), 45.0f, 1e-3f);
    EXPECT_EQ(Vector3::Slerp({2, 0, 0}, {0, 4, 0}, 2.0f), Vector3(0, 4, 0));  // clamped
    // Opposite ways still turn (through a side), never through the origin.
    Vector3 across = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(across.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(across, {1, 0, 0}), 0.0f, 1e-4f);
    // A zero vector has no direction to turn from, so the result is the plain halfway point (1, 0,
    // 0).
    EXPECT_EQ(Vector3::Slerp({0, 0, 0}, {2, 0, 0}, 0.5f), Vector3(1, 0, 0));
}

TEST(EngineExtrasTest, SphereCollidersComeFromTemplatesAndGuidsFromAReplaceableMaker) {
    testsupport::FrameDriver frames;
    auto t = engine::Template::Parse(
        R"({ "name": "fish", "children": [ { "name": "Hips", "components": [
             { "type": "SphereCollider", "center": [0, 1, 0], "radius": 12, "enabled": false } ] } ] })",
        "fish");
    SceneObject* go = t->Instantiate();
    // The collider sits on the child "Hips" and is switched off by the template, so the search
    // must go below the root and must not pass over disabled components.
    auto* c = go->GetComponentInChildren<engine::SphereCollider>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->center, engine::Vector3(0, 1, 0));
    EXPECT_EQ(c->radius, 12.0f);
    EXPECT_FALSE(c->enabled());

    engine::Guid a = engine::Guid::NewGuid(), b = engine::Guid::NewGuid();
    EXPECT_NE(a, b);
    EXPECT_EQ(a.ToString().size(), 36u);
    // In the 8-4-4-4-12 text form, index 14 is the first digit of the third group, after 8 + 1 + 4
    // + 1 characters. It holds the version, 4 for random ones.
    EXPECT_EQ(a.ToString()[14], '4');
    engine::Guid fixed;
    fixed.bytes[0] = 1;
    // The value is captured by copy, so the maker does not depend on the local variable staying
    // alive.
    engine::Guid::SetMaker([fixed] { return fixed; });
    EXPECT_EQ(engine::Guid::NewGuid(), fixed);
    EXPECT_EQ(engine::Guid::NewGuid().GetHashCode(), fixed.GetHashCode());
    // The maker is shared by the whole process; passing null brings back the built-in one, so
    // later tests get distinct values again.
    engine::Guid::SetMaker(nullptr);
    EXPECT_NE(engine::Guid::NewGuid(), fixed);
}

}  // namespace
