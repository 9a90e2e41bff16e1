/*
 * Publishes the story types to Lua on one script state. The state enum, the tag, the story record
 * and the machine are bound first, and the manager comes last, with methods that take or return
 * them. Scripts reach the manager through `instance`, and the calls then run on that one shared
 * object through small forwarding lambdas. Data flows in as ids, tags and special tags, and comes
 * back as records, a state or a scene object.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/story/StoryMachine.h"
#include "fish/story/StoryManager.h"

namespace client {

// The story waves for the scripts: StoryManager.instance with the story
// table, the starts, the clear and the story state; the stories as
// read-only records; the special tags the scripts may hand to CreateStory.
void RegisterStoryManagerLua(engine::LuaState& state) {
    using M = StoryManager;
    using Tags = std::optional<std::vector<StorySpecialTag>>;
    engine::LuaEnum<StoryState>(state, "StoryState")
        .Value("None", StoryState::None)
        .Value("WaitForAppear", StoryState::WaitForAppear)
        .Value("Appeared", StoryState::Appeared)
        .Value("ToDisappear", StoryState::ToDisappear);
    // The only type here with a constructor for scripts: they build the tags themselves and pass a
    // list of them to CreateStory.
    engine::LuaClass<StorySpecialTag>(state, "StorySpecialTag")
        .Constructor<>()
        .Property("fishID", &StorySpecialTag::fishID)
        .Property("tagId", &StorySpecialTag::tagId);
    // Each getter is a lambda without a declared return type, so it returns by value. A script
    // gets its own copy of `name`, and nothing it does with that copy reaches the shared record.
    engine::LuaClass<StoryData>(state, "StoryData")
        .Property("type", [](const StoryData& s) { return s.type; })
        .Property("id", [](const StoryData& s) { return s.id; })
        .Property("name", [](const StoryData& s) { return s.name; })
        .Property("is_clean_fish", [](const StoryData& s) { return s.is_clean_fish; })
        .Property("clean_delay", [](const StoryData& s) { return s.clean_delay; })
        .Property("execute_delay", [](const StoryData& s) { return s.execute_delay; })
        .Property("keep_time", [](const StoryData& s) { return s.keep_time; })
        .Property("effect_prefab_id", [](const StoryData& s) { return s.effect_prefab_id; })
        .Property("ui_effect_prefab_id", [](const StoryData& s) { return s.ui_effect_prefab_id; });
    engine::LuaClass<StoryMachine>(state, "StoryMachine").Property("storySpeed", [](const StoryMachine& m) {
        return m.storySpeed();
    });
    engine::LuaClass<M>(state, "StoryManager")
        .StaticProperty("instance", [] { return &M::instance(); })
        .Constant("kFishTagOffset", static_cast<std::int32_t>(M::kFishTagOffset))
        .StaticProperty("TimeToCleadFish", &M::TimeToCleadFish)
        .Method("InitStoryConfig", [](M& m) { m.InitStoryConfig(); })
        .Method("GetStoryData", [](const M& m, std::int32_t id) { return m.GetStoryData(id); })
        .Method("GetAllStoryData",
                [](const M& m) {
                    // Flattens the manager's keyed table into a list, in the table's own order.
                    // The keys are dropped, as a record carries its `id`. The shared pointers keep
                    // the records alive for as long as the list exists; an empty table gives an
                    // empty list.
                    std::vector<std::shared_ptr<const StoryData>> all;
                    for (const auto& [id, story] : m.GetAllStoryData()) all.push_back(story);
                    return all;
                })
        .Method("CreateStory",
                [](M& m, std::int32_t id, std::int32_t tag, bool useGameItem, Tags specialTags) {
                    return m.CreateStory(id, tag, useGameItem, specialTags);
                })
        .Method("CreateClusterFish",
                [](M& m, std::int32_t fishID, std::int32_t tag, std::int32_t pathId, std::int32_t fishNum) {
                    return m.CreateClusterFish(fishID, tag, pathId, fishNum);
                })
        .Method("OnStoryMachineFinish", [](M& m, StoryMachine* machine) { m.OnStoryMachineFinish(machine); })
        .Method("ClearAllStory", [](M& m) { m.ClearAllStory(); })
        .Method("SetStoryState", [](M& m, StoryState s) { m.SetStoryState(s); })
        .Property("storyState", [](const M& m) { return m.storyState(); })
        .Property("storyRootGo", [](M& m) { return m.storyRootGo(); });
}

}  // namespace client
