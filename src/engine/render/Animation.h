#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimationEvent.h"

namespace engine {

template <class T>
class FieldList;

// How a clip behaves at its end. Default follows the state's `loop` flag
// (Loop when set, else Once); Once stops at the end; Loop starts over;
// PingPong runs back and forth and never ends; ClampForever holds the last
// frame, still playing (its end callbacks run once, when it gets there).
enum class WrapMode : int { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// One named clip of an Animation and its playback state. `length` is in
// seconds of clip time; `speed` scales game time into clip time (0 holds the
// clip, a negative speed plays it from its end back to its start).
struct AnimationState {
    std::string name;
    float length = 1.0f;
    float speed = 1.0f;
    // A looping clip starts over at its end (its events fire on every
    // pass) and never reaches an end.
    bool loop = false;
    WrapMode wrapMode = WrapMode::Default;
    // Blend weight (0..1), set by whoever blends; nothing is drawn from it.
    float weight = 1.0f;
    // Clip time reached, from 0 to length; not read from templates. A clip
    // that stops (its end, or another clip played) goes back to 0.
    float time = 0.0f;
    // The wrap mode in effect (Default resolved).
    WrapMode EffectiveWrap() const {
        if (wrapMode != WrapMode::Default) return wrapMode;
        return loop ? WrapMode::Loop : WrapMode::Once;
    }
    // Time as a share of the length (0 for a clip without length).
    float normalizedTime() const { return length > 0 ? time / length : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length; }
    // Fired as playback passes their times, in time order (array order for
    // equal times); an event outside 0..length is never reached.
    std::vector<AnimationEvent> events{};

    static void DescribeFields(FieldList<AnimationState>& f);
};

// Clip animation simulated in time: named clips (states) with a length and
// a speed, one playing at a time, advanced by scaled game time in LateUpdate
// (after every Update, so a clip played during Update or between frames
// counts that frame).
// Nothing is sampled or drawn; what the clip would show is the business of
// the components that listen for its events and its end. Template type name
// "Animation":
//   { "type": "Animation", "clip": "Begin", "playAutomatically": true,
//     "clips": [ { "name": "Begin", "length": 0.8, "speed": 1, "loop": false,
//                  "events": [ { "time": 0.8, "functionName": "AniMsgStr",
//                                "stringParameter": "endAni" } ] } ] }
//
// Events: in the frame whose advance passes an event's time (forwards, or
// backwards for a negative speed), the event goes to every live component of
// the object that implements IAnimationEventReceiver, in component order.
// Each event fires once per pass (a pass starts with Play); several passed in
// one frame fire in playback order. A receiver that throws is logged and the
// others still get the event. A receiver may play, stop or destroy: the rest
// of the pass's events then wait for a pass that reaches them.
//
// A clip reaches its end after length / |speed| seconds of game time. The
// events at its end fire first; then it stops and the callbacks waiting for
// that clip's end run, once each, in the order they were added.
// A disabled animation or one on an inactive object does not advance.
class Animation : public Behaviour {
public:
    Animation() = default;
    // Copies the clips and settings; playback and waiting callbacks stay behind.
    Animation(const Animation& other);

    std::vector<AnimationState> clips;
    // The clip Play() plays, and that starts whenever the animation becomes
    // enabled on an active object when playAutomatically is set.
    std::string clip;
    bool playAutomatically = true;

    // Every state, to read or to set their speeds.
    std::vector<AnimationState>& states() { return clips; }
    const std::vector<AnimationState>& states() const { return clips; }
    // The state of that name, or null.
    AnimationState* GetState(std::string_view name);
    // Adds a copy of the clip under the name (replacing a state of that
    // name, which stops if it was playing) and gives its state.
    AnimationState& AddClip(const AnimationState& clip, const std::string& name);

    // Plays the default clip; false when there is none.
    bool Play();
    // Plays the named clip from its start (its end for a negative speed),
    // stopping the one playing. False, and nothing changes, for an unknown name.
    bool Play(std::string_view name);
    // Plays the named clip as Play does, recording the fade asked for; a
    // clip already playing goes on where it is. The clip it replaces goes on
    // playing (fading out, its events and end callbacks silent) for the fade
    // length, then stops. False for an unknown name.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // How a queued clip waits: for the clip playing now to end, or not at all.
    enum class QueueMode { CompleteOthers = 0, PlayNow = 5 };
    // Cross-fades to the named clip once the clip playing now has reached
    // its end (at once when nothing plays, or for PlayNow). False for an
    // unknown name.
    bool CrossFadeQueued(std::string_view name, float fadeLength, QueueMode mode);
    // The fade of the last CrossFade.
    float lastFadeLength() const { return lastFade_; }
    // Stops playback; waiting callbacks keep waiting for their clip's end.
    void Stop();
    bool isPlaying() const { return playing_ >= 0; }
    // The clip playing, or one still fading out after a cross-fade.
    bool IsPlaying(std::string_view name) const;
    // Every playing state: the clip playing, then those fading out.
    std::vector<AnimationState*> playingStates();
    // The playing clip's name, empty when none plays.
    std::string playingClip() const;

    // Whether the animation advances when none of the renderers of its
    // object and below is seen by a camera.
    enum class CullingType { AlwaysAnimate = 0, BasedOnRenderers = 1 };
    CullingType cullingType = CullingType::AlwaysAnimate;

    // What a sample took: the clip that plays and its time as the clip's
    // wrap mode reads it (a looping clip's time folded into its length).
    struct Pose {
        std::string clip;
        float time = 0;
    };
    // Poses the object at the playing clip's current time now, whether or
    // not the animation advances by itself; counted.
    void Sample();
    const Pose& sampledPose() const { return sampledPose_; }
    int sampleCount() const { return sampleCount_; }

    // Runs fn once, the next time the named clip reaches its end.
    void CallOnClipEnd(std::string name, std::function<void()> fn);

    // Registers "Animation" for templates (the render components do this).
    static void RegisterType();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Waiting {
        std::string clip;
        std::function<void()> fn;
    };
    // Fires the unfired events of the playing clip between clip times `from`
    // and `to`; false when this animation was destroyed or its pass ended
    // meanwhile (nothing of it may be touched then).
    bool FireEvents(float from, float to);
    // Logs, once per clip, the events that playback can never reach.
    void CheckEvents(const AnimationState& s);
    // Ends the playing clip: it stops, goes back to 0 and its end callbacks run.
    void EndClip();
    // Advances the clips fading out; drops those whose fade is over.
    void AdvanceFading(float dt);
    // Whether culling holds the animation still this frame.
    bool Culled() const;
    struct Fading {
        std::string clip;
        float left = 0;
    };
    int playing_ = -1;
    float lastFade_ = 0;
    std::vector<Fading> fading_;
    Pose sampledPose_;
    int sampleCount_ = 0;
    // Play time of a PingPong clip, unfolded.
    float pingPongClock_ = 0;
    // Counts Play and Stop calls, so that event delivery sees a new pass.
    unsigned pass_ = 0;
    // Per event of the playing clip: already fired in this pass.
    std::vector<bool> fired_;
    std::vector<std::string> checked_;
    std::vector<Waiting> waiting_;
};

}  // namespace engine
