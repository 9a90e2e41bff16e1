#pragma once

namespace engine {

// The frame clocks. The Player sets them each frame from the dt it is given
// (the stepped clock, or wall-clock time with --realtime), so tests are
// deterministic. During a frame `time` is the time at the start of that
// frame and `deltaTime` the frame's scaled duration; both advance when the
// frame ends. Inside fixed steps `deltaTime` is `fixedDeltaTime`.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    // The unscaled frame time smoothed over the recent frames (a moving
    // average, so one slow frame does not make a frame rate of it); the
    // frame's own time in the first frame.
    static float smoothDeltaTime();
    // The longest time one frame may advance the clocks (1/3 s by default):
    // a longer frame counts as this long, so it runs a bounded number of
    // fixed steps. Real time is not capped. Values of 0 or less are ignored.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    // Values below zero are taken as zero.
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Seconds since start, not scaled; advances with the frames' dt.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Scaled time of the fixed steps run so far.
    static float fixedTime();
    // Frames completed so far (0 during the first frame).
    static int frameCount();
    static bool inFixedTimeStep();

    // Back to the start: zero clocks and frame count, scale 1, fixed delta 0.02.
    static void Reset();
};

}  // namespace engine
