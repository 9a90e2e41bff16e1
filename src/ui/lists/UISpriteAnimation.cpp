/*
 * Plays sprite frames by name. Start finds the sprite and fills the frame list, Update turns
 * elapsed time into index steps, and Show writes the name at the index to the sprite. The index
 * runs from m_startIndex up to, but not including, m_endIndex.
 */
#include "ui/lists/UISpriteAnimation.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"

namespace client {

void UISpriteAnimation::SetSpritePrefix(const std::string& prefix) {
    if (prefix == mPrefix) return;
    mPrefix = prefix;
    RebuildFrameList();
}

// Keeps the given order, and moves the end to the new count, so a custom SetEndIndex has to come
// afterwards.
void UISpriteAnimation::SetFrameNames(std::vector<std::string> names) {
    mSpriteNames = std::move(names);
    m_endIndex = frameCount();
}

void UISpriteAnimation::RebuildFrameList() {
    mSpriteNames.clear();
    const engine::UISprite* sprite = mSprite.Get();
    if (const engine::UIAtlas* atlas = sprite ? sprite->atlas.Get() : nullptr) {
        for (const engine::UISpriteData& s : atlas->sprites)
            if (s.name.starts_with(mPrefix)) mSpriteNames.push_back(s.name);
        // Text order: "run10" comes before "run2", while "run02" comes before "run10".
        std::sort(mSpriteNames.begin(), mSpriteNames.end());
    }
    // An end of 0 means not chosen yet; any other value survives a rebuild.
    if (m_endIndex == 0) m_endIndex = frameCount();
}

void UISpriteAnimation::ResetToBeginning() {
    mActive = true;
    mIndex = m_startIndex;
    Show();
}

void UISpriteAnimation::Show() {
    engine::UISprite* sprite = mSprite.Get();
    // Start and end indices are set unchecked, so the range test happens here.
    if (!sprite || mIndex < 0 || mIndex >= frameCount()) return;
    sprite->spriteName = mSpriteNames[static_cast<size_t>(mIndex)];
    if (mSnap) sprite->MakePixelPerfect();
}

void UISpriteAnimation::Start() {
    if (!mSprite) mSprite = engine::Ref<engine::UISprite>(sceneObject()->GetComponent<engine::UISprite>());
    if (mSpriteNames.empty()) RebuildFrameList();
}

void UISpriteAnimation::Update() {
    if (!mActive || mSpriteNames.size() < 2 || mFPS <= 0) return;
    mDelta += engine::Time::unscaledDeltaTime();
    const float rate = 1.0f / static_cast<float>(mFPS);
    if (!(mDelta > rate)) return;
    // At 10 frames a second, a 0.25 s update advances one frame and keeps 0.15 s for the next.
    mDelta -= rate;
    if (++mIndex >= m_endIndex) {
        mIndex = m_startIndex;
        // Set before the callback, so a Play or Pause made there decides whether Show runs.
        // Without looping, the last frame stays on the sprite.
        mActive = mLoop;
        if (m_onFinishedPlayOne) m_onFinishedPlayOne();
    }
    if (mActive) Show();
}

void UISpriteAnimation::RegisterType() {
    engine::ComponentRegistry::Register<UISpriteAnimation>(
        "UISpriteAnimation", [](engine::FieldList<UISpriteAnimation>& f) {
            f.Field("mFPS", &UISpriteAnimation::mFPS)
                .Field("mPrefix", &UISpriteAnimation::mPrefix)
                .Field("mLoop", &UISpriteAnimation::mLoop)
                .Field("mSnap", &UISpriteAnimation::mSnap)
                .Field("mSprite", &UISpriteAnimation::mSprite);
        });
}

}  // namespace client
