/*
 * Creates the title banner of a story under a given parent and writes the story's name on it. A
 * null result means there is no banner to show, and the caller has to expect it.
 */
#include "fish/story/StoryEffectMaker.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "fish/story/StoryData.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/FindUtil.h"
#include "startup/res/ResourceManager.h"

namespace client {

engine::SceneObject* StoryEffectMaker::Create(engine::SceneObject* parent, const StoryData& story) {
    if (story.ui_effect_prefab_id <= 0) return nullptr;
    if (!parent) {
        GameLogger::LogError("StoryEffect parent nul exist..");
        return nullptr;
    }
    engine::SceneObject* banner =
        ResourceManager::instance().InstantiateSceneObject(story.ui_effect_prefab_id);
    if (!banner) return nullptr;
    // Parented first, then reset, so the banner sits at the parent's origin, unrotated and at
    // scale one, whatever the template held.
    banner->SetParent(parent, false);
    banner->transform().SetLocalPosition(engine::Vector3::zero);
    banner->transform().SetLocalRotation(engine::Quaternion::identity);
    banner->transform().SetLocalScale(engine::Vector3::one);
    // The label is optional: without it the banner is still returned, just unnamed.
    if (engine::UILabel* label = FindUtil::FindLabel(banner, "FishStoryNameLbl", false))
        label->text = story.name;
    return banner;
}

}  // namespace client
