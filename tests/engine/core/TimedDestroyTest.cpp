// Destroy(object, seconds): scaled game time, at the end of the frame that
// reaches it; asking twice, or for an object already gone, is harmless.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/FrameDriver.h"

using namespace engine;

namespace {

TEST(TimedDestroy, GoesAtTheEndOfTheFrameThatReachesItsTimeInScaledTime) {
    testsupport::FrameDriver frames(0.1f);
    auto* a = SceneObject::Create("A");
    auto* child = SceneObject::Create("Child", a);
    auto* b = SceneObject::Create("B");
    Ref<SceneObject> ra(a), rchild(child), rb(b);
    Destroy(a, 1.0f);
    Destroy(a, 5.0f);  // the earlier time wins
    Destroy(b, 0.3f);
    frames.Step(2);
    EXPECT_TRUE(rb);
    frames.Step();  // ends at 0.3 s
    EXPECT_FALSE(rb);
    Destroy(rb.Get(), 1.0f);  // gone already: nothing
    frames.Step(6);
    EXPECT_TRUE(ra);
    frames.Step();  // ends at 1.0 s
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rchild);

    // Half speed: two seconds of frames for one second of game time.
    auto* c = SceneObject::Create("C");
    Ref<SceneObject> rc(c);
    Time::SetTimeScale(0.5f);
    Destroy(c, 1.0f);
    frames.Step(19);
    EXPECT_TRUE(rc);
    frames.Step();
    EXPECT_FALSE(rc);
    Time::SetTimeScale(1.0f);

    // No time: as Destroy, at this frame's end.
    auto* d = SceneObject::Create("D");
    Ref<SceneObject> rd(d);
    Destroy(d, 0.0f);
    EXPECT_TRUE(rd);
    frames.Step();
    EXPECT_FALSE(rd);
}

}  // namespace
