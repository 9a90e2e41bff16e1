#pragma once

namespace engine {

// The frame loop over the active scene. Step(dt) runs, in this order:
//  1. fixed steps: as many FixedUpdate passes as the accumulated scaled time
//     allows, each with Time::deltaTime() == Time::fixedDeltaTime();
//  2. Start of every component not yet started that is active and enabled;
//  3. the MainThreadQueue: work posted before this point;
//  4. Update;
//  5. routines waiting for the next frame, for elapsed (scaled or real)
//     time, for a condition or for a stopped routine;
//  6. LateUpdate;
//  7. routines waiting for the end of the frame;
//  8. end-of-frame destroys, those timed for this frame's end included
//     (OnDisable, OnDestroy; Refs then read as gone);
//  9. Input's one-frame states clear; the frame counter and clocks advance.
// A dt above Time::maximumDeltaTime() counts as that long for every clock
// but real time.
// Every callback, routine step and queued item runs guarded: an exception is
// logged through Console::LogException with its text and the frame goes on.
// Components that are disabled, on inactive objects or pending destruction
// get no callbacks.
class Player {
public:
    enum class Phase { Idle, FixedUpdate, Start, Queue, Update, Routines, LateUpdate, EndOfFrame, Destroy };

    static void Step(float dt);
    // The phase being run, Idle between frames.
    static Phase phase();
    static bool inFrame() { return phase() != Phase::Idle; }

    // Calls OnApplicationPause / OnApplicationFocus on every active and
    // enabled component of the active scene, and records the state.
    static void SetApplicationPause(bool paused);
    static void SetApplicationFocus(bool focused);
    static bool isPaused();
    static bool isFocused();

    // A fresh start for tests: a new empty active scene, clocks reset, the
    // main-thread queue and input cleared, not paused, focused.
    static void Reset();
};

}  // namespace engine
