/*
 * Keeps the table of stories by id and starts a machine for each request. InitStoryConfig must
 * have filled the table before CreateStory or CreateClusterFish can find anything. Both look up
 * the data, let NewMachine create and list the machine, and then hand it over through Init; a
 * cluster also sets its limits in between. The running list holds weak references, which
 * OnStoryMachineFinish and ClearAllStory remove.
 */
#include "fish/story/StoryManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "fish/paths/ScatterFishTag.h"
#include "fish/story/StoryMachine.h"
#include "fish/world/FishRewardsPort.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

float StoryManager::TimeToCleadFish = 2;

StoryManager& StoryManager::instance() {
    static StoryManager s;
    return s;
}

engine::SceneObject* StoryManager::storyRootGo() {
    // The reference turns empty when the root is destroyed, so the next call searches by name
    // again and creates a root only if none is found. A new root is kept across scene loads.
    if (!storyRoot_) {
        engine::SceneObject* root = engine::Scene::Find("_StoryRoot");
        if (!root) {
            root = engine::SceneObject::Create("_StoryRoot");
            engine::DontDestroyOnLoad(root);
        }
        storyRoot_ = root;
    }
    return storyRoot_.Get();
}

void StoryManager::InitStoryConfig() {
    // Emptied before reading, so a failed load leaves no stories. Machines already running are not
    // affected, since they share ownership of their data.
    stories_.clear();
    XmlCfgUtil::Document doc;
    // Two failures are told apart: an exception while loading, and a load that returns no
    // document. Both are logged and leave the table empty.
    try {
        doc = XmlCfgUtil::LoadEssentialDoc(kStoryTable);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("StoryManager InitStoryConfig ") + kStoryTable + ": " + e.what());
        return;
    }
    if (!doc) {
        GameLogger::LogError(std::string("StoryManager InitStoryConfig can not find ") + kStoryTable);
        return;
    }
    LoadStories(doc->Doc());
}

void StoryManager::LoadStories(const pugi::xml_document& doc) {
    // The query matches array elements at any depth of the document.
    for (const pugi::xpath_node& x : doc.select_nodes("//array")) {
        auto story = std::make_shared<StoryData>();
        if (!story->Load(x.node())) continue;
        if (stories_.count(story->id)) {
            GameLogger::LogError("StoryManager InitStoryConfig story id " + std::to_string(story->id) +
                                 " is repeated, the first one is kept");
            continue;
        }
        // The id is read through the story object, which the move hands over without destroying.
        stories_.emplace(story->id, std::move(story));
    }
}

// The caller gets shared ownership, so the story survives a later reload of the table.
std::shared_ptr<const StoryData> StoryManager::GetStoryData(std::int32_t id) const {
    auto it = stories_.find(id);
    return it == stories_.end() ? nullptr : it->second;
}

StoryMachine* StoryManager::NewMachine() {
    engine::SceneObject* go = engine::SceneObject::Create("StoryMachine", storyRootGo());
    go->transform().SetLocalPosition(engine::Vector3::zero);
    go->transform().SetLocalRotation(engine::Quaternion::identity);
    go->transform().SetLocalScale(engine::Vector3::one);
    auto* machine = go->AddComponent<StoryMachine>();
    // Listed before Init, so the machine is already known when it starts. Callers must still call
    // Init, without which it does nothing.
    running_.emplace_back(machine);
    return machine;
}

StoryMachine* StoryManager::CreateStory(std::int32_t id, std::int32_t tag, bool useGameItem,
                                        const std::optional<std::vector<StorySpecialTag>>& specialTags) {
    std::shared_ptr<const StoryData> story = GetStoryData(id);
    if (!story) {
        GameLogger::LogError("StoryManager CreateStory storydata not exist id = " + std::to_string(id));
        return nullptr;
    }
    StoryMachine* machine = NewMachine();
    machine->Init(std::move(story), tag, useGameItem, specialTags, std::nullopt);
    return machine;
}

StoryMachine* StoryManager::CreateClusterFish(std::int32_t fishID, std::int32_t tag, std::int32_t pathId,
                                              std::int32_t fishNum) {
    const ArcadeMonsterCfgItem* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(fishID);
    if (!row) {
        GameLogger::LogError("StoryManager CreateClusterFish cfgItem is null " + std::to_string(fishID));
        return nullptr;
    }
    const std::int32_t clusterId = row->cluster_id;
    if (clusterId <= 0) {
        GameLogger::LogError("StoryManager CreateClusterFish cluster_id = " + std::to_string(clusterId) +
                             ", fishID = " + std::to_string(fishID) +
                             ", fishNum = " + std::to_string(fishNum));
        return nullptr;
    }
    std::shared_ptr<const StoryData> story = GetStoryData(clusterId);
    if (!story) {
        GameLogger::LogError("StoryManager CreateClusterFish storydata not exist id = " +
                             std::to_string(clusterId));
        return nullptr;
    }
    // Only the queues of the top-level paths arrange a cluster.
    std::vector<const FishStoryQueueInfo*> candidates;
    // A queue qualifies only if its fish list is exactly fishNum long: with queues of 6, 8 and 8
    // fish and fishNum 8, the last two are candidates.
    for (const FishStoryPathInfo& path : story->pathList) {
        if (!path.queueInfoList) continue;
        for (const FishStoryQueueInfo& queue : *path.queueInfoList)
            if (static_cast<std::int32_t>(queue.fishIDList.size()) == fishNum) candidates.push_back(&queue);
    }
    if (candidates.empty()) {
        GameLogger::LogError("StoryManager CreateClusterFish can't find queue for num " +
                             std::to_string(fishNum) + ", fishID = " + std::to_string(fishID) +
                             ", cluster_id = " + std::to_string(clusterId));
        return nullptr;
    }
    // The upper bound has to be exclusive, since the result is used as an index. The chosen
    // pointer lies inside the story data, which the machine keeps alive.
    const FishStoryQueueInfo* chosen =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    StoryMachine* machine = NewMachine();
    // Offset and limit must be set before Init. Regular tags then advance by the offset: tag 21
    // and three fish give 21, 26 and 31.
    machine->SetTagOffset(static_cast<std::int32_t>(kFishTagOffset));
    machine->SetLimit(chosen, pathId);
    std::optional<std::vector<ScatterFishTag>> scatter;
    if (ArcadeMonsterCfg::IsScatteringFish(fishID)) {
        GameLogger::LogGreen("出散射鱼群-------- fishID = " + std::to_string(fishID) +
                             "; tagID = " + std::to_string(tag) + "; fishNum = " + std::to_string(fishNum));
        // The list exists even when no total is known. It then stays empty, and the machine logs
        // each scattering fish and gives it a regular tag.
        scatter.emplace();
        if (std::optional<std::int32_t> total = FishRewardsPort::ScatteringTotal(fishID)) {
            // Filled in spawn order, because NextFishTag takes from the front.
            for (std::int32_t k = 0; k < fishNum; ++k) {
                const std::int32_t scatterTag = tag + k * fishNum * *total;
                GameLogger::LogGreen("散射鱼 GUID = " + std::to_string(scatterTag));
                scatter->push_back({fishID, k, scatterTag});
            }
        }
    }
    machine->Init(std::move(story), tag, false, std::nullopt, std::move(scatter));
    return machine;
}

void StoryManager::OnStoryMachineFinish(StoryMachine* machine) {
    // References whose machine is already gone are dropped in the same pass, so the list does not
    // collect dead entries.
    running_.erase(
        std::remove_if(running_.begin(), running_.end(),
                       [machine](const engine::Ref<StoryMachine>& m) { return !m || m.Get() == machine; }),
        running_.end());
}

void StoryManager::ClearAllStory() {
    // Taken first: a machine that ends leaves the list while it is walked.
    std::vector<engine::Ref<StoryMachine>> machines;
    machines.swap(running_);
    // Clear does not report back to the manager, so the swap above is what empties the list.
    // Machines that are gone or have already ended are skipped.
    for (const engine::Ref<StoryMachine>& m : machines)
        if (StoryMachine* machine = m.Get(); machine && !machine->ended()) machine->Clear();
}

// The raw pointers are for immediate use; a machine may end and be destroyed later.
std::vector<StoryMachine*> StoryManager::RunningMachines() const {
    std::vector<StoryMachine*> out;
    for (const engine::Ref<StoryMachine>& m : running_)
        if (StoryMachine* machine = m.Get()) out.push_back(machine);
    return out;
}

void StoryManager::ResetForTests() {
    // Only the references are dropped: running machines are not ended, and an existing root can be
    // found again by name.
    stories_.clear();
    running_.clear();
    storyRoot_.Reset();
    storyState_ = StoryState::None;
}

}  // namespace client
