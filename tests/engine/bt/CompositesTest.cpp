// The stock tasks and the tree asset reader: composites and decorators run
// their children at most once per tick, a restarted tree keeps its wake-up,
// and a bad asset is refused with one line naming the asset and the task.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Composites.h"
#include "engine/bt/TaskFactory.h"
#include "engine/bt/TreeAsset.h"
#include "engine/core/SceneObject.h"
#include "support/FrameDriver.h"

using engine::BehaviorTree;
using engine::ExternalTree;
using engine::SceneObject;
using engine::Task;
using engine::TaskStatus;

namespace {

// One-letter names keep the result lists and the case table below short enough to read as rows.
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus R = TaskStatus::Running;

// Reports its results in turn (the last one again once they run out) and
// counts its updates within the current tick.
class Step : public engine::TaskOf<Step> {
public:
    // The list must hold at least one result, because OnUpdate takes the last index from the size
    // minus one.
    Step(std::string name, std::vector<TaskStatus> results, std::shared_ptr<std::vector<std::string>> log)
        : name_(std::move(name)), results_(std::move(results)), log_(std::move(log)) {}
    void OnAwake() override { log_->push_back(name_ + ":awake"); }
    void OnStart() override { log_->push_back(name_ + ":start"); }
    TaskStatus OnUpdate() override {
        log_->push_back(name_ + ":update");
        // The index is held at the last entry: {S, F} gives S, then F, then F for every later
        // update. The position is not reset on a restart, so the list runs on across runs of the
        // tree.
        TaskStatus s = results_[std::min(next_, results_.size() - 1)];
        ++next_;
        return s;
    }
    void OnEnd() override { log_->push_back(name_ + ":end"); }
    void OnBehaviorComplete() override { log_->push_back(name_ + ":complete"); }

private:
    std::string name_;
    std::vector<TaskStatus> results_;
    std::shared_ptr<std::vector<std::string>> log_;
    size_t next_ = 0;
};

// The helpers are public because the lambdas in the case table reach them through a CompositesTest
// reference.
class CompositesTest : public ::testing::Test {
public:
    // Builds a parent of type P with one Step per inner list, named "a", "b" and so on by
    // position, so a log entry such as "b:update" tells which child ran.
    template <class P>
    std::unique_ptr<P> Parent(std::vector<std::vector<TaskStatus>> childResults) {
        auto p = std::make_unique<P>();
        for (size_t i = 0; i < childResults.size(); ++i)
            p->children.push_back(std::make_unique<Step>(std::string(1, char('a' + i)), childResults[i], log));
        return p;
    }
    // Puts the root in an asset, gives it to a new component and starts it. No tick has happened
    // when it returns: the caller either calls Tick itself or steps frames. Checks must go through
    // the returned component, since the root passed in has been moved away.
    BehaviorTree* Run(std::unique_ptr<Task> root, bool restart = false) {
        auto* t = SceneObject::Create("t")->AddComponent<BehaviorTree>();
        t->startWhenEnabled = false;
        t->restartWhenComplete = restart;
        t->SetExternalTree(std::make_shared<ExternalTree>("x", std::move(root)));
        t->EnableBehavior();
        return t;
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log->begin(), log->end(), entry)); }

    testsupport::FrameDriver frames;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST_F(CompositesTest, ResultsOfEachCompositeOverItsChildren) {
    struct Case {
        const char* what;
        // The fixture comes in as an argument, so the lambdas need no captures and each tree is
        // built only when its case runs.
        std::function<std::unique_ptr<Task>(CompositesTest&)> make;
        TaskStatus first;  // the result of the first tick
    };
    // Each row depends on one tick being enough. A sequence goes on to its next child in the same
    // tick, so {S}, {S} already succeeds. A parallel reports the failure of its second child
    // although the first is still running.
    const Case cases[] = {
        {"sequence all succeed", [](CompositesTest& t) { return t.Parent<engine::Sequence>({{S}, {S}}); }, S},
        {"sequence stops at a failure", [](CompositesTest& t) { return t.Parent<engine::Sequence>({{S}, {F}, {S}}); }, F},
        {"sequence waits on a running child", [](CompositesTest& t) { return t.Parent<engine::Sequence>({{R}, {S}}); }, R},
        {"empty sequence", [](CompositesTest& t) { return t.Parent<engine::Sequence>({}); }, S},
        {"selector first success", [](CompositesTest& t) { return t.Parent<engine::Selector>({{F}, {S}, {F}}); }, S},
        {"selector all fail", [](CompositesTest& t) { return t.Parent<engine::Selector>({{F}, {F}}); }, F},
        {"parallel all succeed", [](CompositesTest& t) { return t.Parent<engine::Parallel>({{S}, {S}}); }, S},
        {"parallel one running", [](CompositesTest& t) { return t.Parent<engine::Parallel>({{S}, {R}}); }, R},
        {"parallel one fails", [](CompositesTest& t) { return t.Parent<engine::Parallel>({{R}, {F}}); }, F},
        {"inverter of success", [](CompositesTest& t) { return t.Parent<engine::Inverter>({{S}}); }, F},
        {"inverter of failure", [](CompositesTest& t) { return t.Parent<engine::Inverter>({{F}}); }, S},
        {"inverter of running", [](CompositesTest& t) { return t.Parent<engine::Inverter>({{R}}); }, R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own component. No frames are stepped here, so trees from earlier
        // cases are not ticked along with it.
        BehaviorTree* t = Run(c.make(*this));
        t->Tick();
        EXPECT_EQ(t->status(), c.first);
    }
}

TEST_F(CompositesTest, SelectorSkipsTheRestAndParallelEndsTheRunningOnFailure) {
    Run(Parent<engine::Selector>({{S}, {S}}))->Tick();
    // Both children would succeed, so only the missing update of b shows that the selector stopped
    // at a.
    EXPECT_EQ(Count("b:update"), 0);
    log->clear();
    Run(Parent<engine::Parallel>({{R}, {F}}))->Tick();
    EXPECT_EQ(Count("a:end"), 1);  // ended by the failure of b
}

TEST_F(CompositesTest, RepeaterRunsItsChildOncePerTickAndStopsAtItsCount) {
    auto rep = Parent<engine::Repeater>({{S}});
    // A literal is a fixed value in the field itself, as opposed to one read from a shared
    // variable by name.
    rep->count.SetLiteral(3);
    BehaviorTree* t = Run(std::move(rep));
    t->Tick();
    // One of three runs is done, so the repeater reports Running although its child succeeded.
    EXPECT_EQ(t->status(), R);
    EXPECT_EQ(Count("a:update"), 1);  // never twice in a tick
    t->Tick();
    t->Tick();
    EXPECT_EQ(t->status(), S);
    EXPECT_EQ(Count("a:update"), 3);

    log->clear();
    // The child fails each time, and without endOnFailure the repeater takes a failure like any
    // other result and carries on.
    auto forever = Parent<engine::Repeater>({{F}});
    forever->repeatForever.SetLiteral(true);
    BehaviorTree* f = Run(std::move(forever));
    for (int i = 0; i < 10; ++i) f->Tick();
    EXPECT_EQ(f->status(), R);
    EXPECT_EQ(Count("a:update"), 10);

    // The first tick gets S and repeats, the second gets F. With endOnFailure set, that failure
    // ends the repeater and becomes its own result, even though it is set to repeat forever.
    auto ending = Parent<engine::Repeater>({{S, F}});
    ending->repeatForever.SetLiteral(true);
    ending->endOnFailure.SetLiteral(true);
    BehaviorTree* e = Run(std::move(ending));
    e->Tick();
    e->Tick();
    EXPECT_EQ(e->status(), F);
}

TEST_F(CompositesTest, ARestartedTreeIsNotWokenAgainAndCompletesOnlyForGood) {
    // The sequence succeeds in each tick, so three ticks are three full runs: three starts but a
    // single awake. The complete callback is held back until DisableBehavior ends the tree for
    // good.
    BehaviorTree* t = Run(Parent<engine::Sequence>({{S}}), true);
    for (int i = 0; i < 3; ++i) t->Tick();
    EXPECT_EQ(Count("a:awake"), 1);
    EXPECT_EQ(Count("a:start"), 3);
    EXPECT_EQ(Count("a:complete"), 0);
    t->DisableBehavior();
    EXPECT_EQ(Count("a:complete"), 1);
}

TEST_F(CompositesTest, WaitSucceedsAfterItsTime) {
    auto w = std::make_unique<engine::Wait>();
    w->waitTime.SetLiteral(0.1f);
    BehaviorTree* t = Run(std::move(w));
    // This test steps frames instead of calling Tick, because the wait needs the game clock to
    // advance between its updates.
    frames.Step(4);  // 0.08 s
    EXPECT_EQ(t->status(), R);
    // Six frames in all make 0.12 s, which is past the 0.1 s asked for.
    frames.Step(2);
    EXPECT_EQ(t->status(), S);
}

TEST_F(CompositesTest, ATaskMayReplaceItsOwnTreeDuringATick) {
    // The child replaces the tree from its update; the old tasks live until the tick is over.
    class Replacer : public engine::TaskOf<Replacer> {
    public:
        TaskStatus OnUpdate() override {
            // This call comes from inside the sequence's own update, so the replaced tasks are
            // still on the call stack and freeing them at once would leave it running on dead
            // objects.
            Owner()->SetExternalTree(nullptr);
            return S;
        }
    };
    auto seq = std::make_unique<engine::Sequence>();
    seq->children.push_back(std::make_unique<Replacer>());
    seq->children.push_back(std::make_unique<Step>("b", std::vector<TaskStatus>{S}, log));
    BehaviorTree* t = Run(std::move(seq));
    t->Tick();
    EXPECT_EQ(t->root(), nullptr);
    // The replacer reported success, which would normally lead the sequence on to b in the same
    // tick. Replacing the tree must stop that.
    EXPECT_EQ(Count("b:update"), 0);
}

TEST(TreeAssetTest, ReadsTasksFieldsAndVariables) {
    std::string error;
    // The variables section declares names with their types. A field takes either a plain value,
    // as in "waitTime": 2, or an object naming a declared variable.
    auto tree = engine::TreeAsset::Read("t", R"({ "variables": { "DELAY": "Float", "HIPS": "Object" },
        "root": { "task": "Repeater", "fields": { "repeatForever": true }, "children": [
          { "task": "Sequence", "children": [ { "task": "Wait", "fields": { "waitTime": { "var": "DELAY" } } },
                                              { "task": "Wait", "fields": { "waitTime": 2 } } ] } ] } })",
                                        &error);
    ASSERT_TRUE(tree) << error;
    EXPECT_EQ(tree->variables().size(), 2u);
    const auto* rep = dynamic_cast<const engine::Repeater*>(tree->root());
    ASSERT_TRUE(rep);
    ASSERT_EQ(rep->ChildCount(), 1u);
    // The path goes from the repeater to its sequence and on to the first wait, the one bound to
    // DELAY. The cast also proves that the reader built the right task type.
    const auto* wait = dynamic_cast<const engine::Wait*>(rep->Child(0)->Child(0));
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->waitTime.variableName(), "DELAY");
}

TEST(TreeAssetTest, RefusesBadAssetsNamingTheTaskPath) {
    // Wraps a wait in 64 inverters from the inside out, which makes 65 levels, one past the limit.
    // Each inverter has the one child it needs, so depth is the only thing wrong with the asset.
    std::string deep = R"({"task":"Wait"})";
    for (int i = 0; i < 64; ++i) deep = R"({"task":"Inverter","children":[)" + deep + "]}";
    struct Case {
        const char* text;
        // Part of the expected message, looked up with find, so a row can give just the words that
        // matter to it.
        const char* error;
    };
    // The path in a message is made of child indexes: root/1/0 is the first child of the root's
    // second child. The rows go from unreadable text through fields and variables to the number of
    // children and the shape of the document.
    const Case cases[] = {
        {"{ not json", "Tree asset \"t\": (asset): bad JSON"},
        {R"({"root": {"task": "Sequence", "children": [{"task": "Wait"}, {"task": "Sequence", "children": [{"task": "Nope"}]}]}})",
         "Tree asset \"t\": root/1/0: unknown task \"Nope\""},
        {R"({"root": {"task": "Wait", "fields": {"speed": 1}}})", "root: unknown field \"speed\" of Wait"},
        {R"({"root": {"task": "Wait", "fields": {"waitTime": "long"}}})", "root: field \"waitTime\" takes a number"},
        {R"({"root": {"task": "Wait", "fields": {"waitTime": {"var": "X"}}}})", "undeclared variable \"X\""},
        {R"({"variables": {"X": "String"}, "root": {"task": "Wait", "fields": {"waitTime": {"var": "X"}}}})",
         "takes a Float, the variable \"X\" is declared String"},
        {R"({"variables": {"X": "Colour"}, "root": {"task": "Wait"}})", "variables: variable \"X\" has the unknown type"},
        {R"({"root": {"task": "Inverter"}})", "root: Inverter needs 1 child"},
        {R"({"root": {"task": "Wait", "children": [{"task": "Wait"}]}})", "root: Wait takes no children"},
        {R"({"root": null})", "root: a task is an object"},
        {R"({"tree": {}})", "unknown member \"tree\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // A refused asset gives a null tree and fills in the error text; no partly read tree comes
        // back.
        EXPECT_FALSE(engine::TreeAsset::Read("t", c.text, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(engine::TreeAsset::Read("t", "{\"root\":" + deep + "}", &error));
    EXPECT_NE(error.find("nest deeper than 64"), std::string::npos) << error;
}

}  // namespace
