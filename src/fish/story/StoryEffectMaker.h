#pragma once

namespace engine {
class SceneObject;
}

namespace client {

struct StoryData;

// The title banner of a starting story.
struct StoryEffectMaker {
    // The banner template `ui_effect_prefab_id` under `parent` with the
    // story's name on its label "FishStoryNameLbl"; none for a story
    // without a banner, without a parent (logged) or when the template is
    // missing.
    static engine::SceneObject* Create(engine::SceneObject* parent, const StoryData& story);
};

}  // namespace client
