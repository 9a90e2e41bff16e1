#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UISprite.h"

namespace client {

// A flip-book on a sprite widget: steps the sprite's name through the sorted
// frames of its atlas that start with a prefix, at mFPS frames a second of
// unscaled time, over the range [m_startIndex, m_endIndex), and calls
// m_onFinishedPlayOne at the end of every pass. At most one frame advances
// per update; the excess time carries over. Template type name
// "UISpriteAnimation" (fields mFPS, mPrefix, mLoop, mSnap, mSprite).
class UISpriteAnimation : public engine::Behaviour {
public:
    static void RegisterType();

    std::int32_t frameCount() const { return static_cast<std::int32_t>(mSpriteNames.size()); }
    std::int32_t frameRate() const { return mFPS; }
    void SetFrameRate(std::int32_t fps) { mFPS = fps; }
    const std::string& spritePrefix() const { return mPrefix; }
    // A different prefix rebuilds the frame list.
    void SetSpritePrefix(const std::string& prefix);
    bool loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    bool isPlaying() const { return mActive; }
    void SetStartIndex(std::int32_t index) { m_startIndex = index; }
    void SetEndIndex(std::int32_t index) { m_endIndex = index; }
    std::int32_t startIndex() const { return m_startIndex; }
    std::int32_t endIndex() const { return m_endIndex; }
    bool pixelSnap() const { return mSnap; }
    void SetPixelSnap(bool snap) { mSnap = snap; }
    std::int32_t frameIndex() const { return mIndex; }
    // Shows nothing until the next frame step.
    void SetFrameIndex(std::int32_t index) { mIndex = index; }

    void SetFrameNames(std::vector<std::string> names);
    const std::vector<std::string>& GetFrameNames() const { return mSpriteNames; }
    void RebuildFrameList();
    void Play() { mActive = true; }
    void Pause() { mActive = false; }
    void ResetToBeginning();

    std::function<void()> m_onFinishedPlayOne;

    std::int32_t mFPS = 30;
    std::string mPrefix;
    bool mLoop = true;
    bool mSnap = true;
    engine::Ref<engine::UISprite> mSprite;

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    float mDelta = 0;
    std::int32_t mIndex = 0;
    bool mActive = true;
    std::vector<std::string> mSpriteNames;
    std::int32_t m_startIndex = 0;
    std::int32_t m_endIndex = 0;
};

}  // namespace client
