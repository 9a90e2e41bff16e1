/*
 * Controls the look and position of one jump block. Init must run first: it records the start
 * position, resolves the parts from the widget slots and collects the icon names that RandomIcon
 * later draws from. The setters check their parts for null, so a block with a missing part still
 * works with the rest.
 */
#include "ui/screens/QJumpBlockCtrler.h"

#include "engine/core/Random.h"
#include "engine/ui/UISprite.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/WidgetSlot.h"

namespace client {

void QJumpBlockCtrler::Init() {
    // Taken before the slot check, so ResetToStart has a valid position even when the block has no
    // slots.
    startPos_ = transform().localPosition();
    auto* slot = sceneObject()->GetComponent<WidgetSlot>();
    if (!slot) {
        GameLogger::LogError("QJumpBlockCtrler: block " + sceneObject()->name() + " has no widget slots");
        return;
    }
    blockSpr_ = engine::Ref<engine::UISprite>(slot->GetObj<engine::UISprite>("blockSpr"));
    center_ = engine::Ref<engine::SceneObject>(slot->GetObj<engine::SceneObject>("center"));
    fishIcon_ = engine::Ref<engine::UISprite>(slot->GetObj<engine::UISprite>("fishIcon"));
    fishIcon2_ = engine::Ref<engine::UISprite>(slot->GetObj<engine::UISprite>("fishIcon2"));
    for (const char* part : {"blockSpr", "center", "fishIcon", "fishIcon2"})
        if (!slot->GetObj(part))
            GameLogger::LogError("QJumpBlockCtrler: block " + sceneObject()->name() + " has no " + part);
    // Cleared so that a second Init does not list each icon twice.
    iconNames_.clear();
    if (engine::UISprite* icon = fishIcon_.Get())
        if (const engine::UIAtlas* atlas = icon->atlas.Get())
            for (const auto& s : atlas->sprites)
                if (s.name.find("fishb") == std::string::npos) iconNames_.push_back(s.name);
}

void QJumpBlockCtrler::ResetToStart() {
    transform().SetLocalPosition(startPos_);
}

void QJumpBlockCtrler::RandomColor() {
    engine::UISprite* spr = blockSpr_.Get();
    if (!spr) return;
    // The upper bound is exclusive, so a channel lies between 50/255 (about 0.20) and 179/255
    // (about 0.70).
    auto channel = [] { return static_cast<float>(engine::Random::Range(50, 180)) / 255.0f; };
    const float r = channel(), g = channel(), b = channel();
    spr->color = engine::Color(r, g, b, 1);
}

void QJumpBlockCtrler::RandomIcon() {
    // An empty list would leave no valid index to draw below.
    if (iconNames_.empty()) return;
    const std::string& name =
        iconNames_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(iconNames_.size())))];
    for (engine::UISprite* icon : {fishIcon_.Get(), fishIcon2_.Get()})
        if (icon) icon->spriteName = name;
}

void QJumpBlockCtrler::SetWidth(int width) {
    if (engine::UISprite* spr = blockSpr_.Get()) spr->SetWidth(width);
}

}  // namespace client
