/*
 * Decodes the server's spawn and kill messages and passes the results on to the fish manager, the
 * story manager and the event listeners. Init ties message names to handlers once; after that the
 * network dispatcher drives the code. Single fish go through a script hook before MonsterMgr
 * creates them, while clusters, waves and troops go to StoryManager. A net result is parsed in
 * full, then announced victim by victim, and only then handed to MonsterMgr::OnFishNet. The
 * canSpawn_ flag gates the three spawn handlers but not net results or bonuses.
 */
#include "fish/world/MonsterSpawnMgr.h"

#include <cstdio>
#include <ctime>
#include <exception>

#include "engine/script/LuaState.h"
#include "fish/story/StoryManager.h"
#include "fish/world/FishCombatPort.h"
#include "fish/world/FishRewardsPort.h"
#include "fish/world/MonsterMgr.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/socket/NetMsgDispatcher.h"

namespace client {

using engine::Value;

namespace {

// Present, as the codec gives fields: an empty array arrives as a Null node.
bool Has(const SpObject* node, std::string_view key) {
    return node && node->Find(key);
}

void Send(std::string_view name, const engine::ValueList& values = {}) {
    EventDispatcher::instance().DispatchEvent(std::string(name), values);
}

// The manager is passed as the owner of the handler and is also captured as a bare pointer in the
// lambda, so it has to outlive the registration. The singleton from instance() lives until the
// program ends.
void Register(const char* name, const char* method, void (MonsterSpawnMgr::*handler)(const SpObjectPtr&),
              MonsterSpawnMgr* self) {
    NetMsgDispatcher::Register(NetMsgDispatcher::Request, name,
                               {self, method, [self, handler](const std::string&, const SpObjectPtr& value) {
                                    (self->*handler)(value);
                                }});
}

std::string LocalClock() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A time such as 09:05:07 takes eight characters and a terminator, which leaves room in the
    // buffer; snprintf would cut a longer text short and not write past the end.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace

MonsterSpawnMgr& MonsterSpawnMgr::instance() {
    static MonsterSpawnMgr s;
    return s;
}

void MonsterSpawnMgr::Init() {
    if (inited_) return;
    // The flag is set before the registrations, so a repeated or nested Init returns at once and
    // no handler is registered twice.
    inited_ = true;
    Register("spawn_fish_classic", "OnSpawnFishClassic", &MonsterSpawnMgr::OnSpawnFishClassic, this);
    Register("table_fish_net_result", "OnTableFishNetResult", &MonsterSpawnMgr::OnTableFishNetResult, this);
    Register("spawn_fish_script", "OnSpawnFishScript", &MonsterSpawnMgr::OnSpawnFishScript, this);
    Register("spawn_small_troop", "OnSpawnSmallTroop", &MonsterSpawnMgr::OnSpawnSmallTroop, this);
    Register("black_hole_total_score", "OnBlackHoleTotalScore", &MonsterSpawnMgr::OnBlackHoleTotalScore,
             this);
    EventDispatcher::instance().Regist(std::string(GameEventNames::RELOGIN),
                                       MyEventHandler::Bind(this, &MonsterSpawnMgr::OnRelogin));
}

void MonsterSpawnMgr::ResetForTests() {
    inited_ = false;
    canSpawn_ = true;
    canSpawnFishId = -1;
    spawnHook_.Release();
}

void MonsterSpawnMgr::OnRelogin(const engine::ValueList&) {}

// ---- Records

SpawnMonsterInfo MonsterSpawnMgr::ParseSpawnInfo(const SpObject* record) {
    SpawnMonsterInfo info;
    info.type = SpObject::GetInt(record, "type", 0);
    info.tag_id = SpObject::GetInt(record, "tag_id", 0);
    info.path_id = SpObject::GetInt(record, "path_id", 0);
    info.quantity = SpObject::GetInt(record, "quantity", 0);
    return info;
}

SpawnMonsterCount MonsterSpawnMgr::ParseSpawnCount(const SpObject* record) {
    return {SpObject::GetInt(record, "id", 0), SpObject::GetInt(record, "quantity", 0)};
}

Victim MonsterSpawnMgr::ParseVictim(const SpObject* record, std::int32_t netType, std::int32_t chair,
                                    std::int32_t factor, std::int32_t frozen) {
    Victim v;
    // These four values belong to the whole net and are copied into each victim, so that a victim
    // can later be handled without the message it came from.
    v.net_type = netType;
    v.chair_id = chair;
    v.factor = factor;
    v.frozen = frozen;
    v.type = SpObject::GetInt(record, "type", 0);
    if (!Has(record, "tag_id"))
        GameLogger::LogError("OnTableFishNetResult a victim without tag_id, type = " +
                             std::to_string(v.type));
    v.tagId = SpObject::GetInt(record, "tag_id", 0);
    if (Has(record, "pos")) {
        const SpObject* pos = record->Find("pos");
        // Coordinates arrive as whole thousandths: x = 1500 becomes 1.5. For a chair that sits at
        // the top of the UI, x and y change sign and z does not, so (1.5, -2, 0) becomes (-1.5, 2,
        // 0).
        v.x = static_cast<float>(SpObject::GetInt(pos, "x", 0)) / 1000.0f;
        v.y = static_cast<float>(SpObject::GetInt(pos, "y", 0)) / 1000.0f;
        v.z = static_cast<float>(SpObject::GetInt(pos, "z", 0)) / 1000.0f;
        if (FishCombatPort::IsUiTopSeat(chair)) {
            v.x = -v.x;
            v.y = -v.y;
        }
    }
    // The bonus is sent per unit of factor: 20 with a factor of 50 is stored as 1000. Code that
    // reads Victim::bonus must not multiply again. The extra bonus further down is stored as sent,
    // without the factor.
    v.bonus = Has(record, "bonus") ? SpObject::GetLong(record, "bonus", 0) * factor : 0;
    // Both item lists stay unset when their field is absent; OnTableFishNetResult announces a drop
    // only for a victim that has both.
    if (Has(record, "item_bonus")) v.itemId = SpObject::GetList<std::int32_t>(record, "item_bonus");
    if (Has(record, "item_count")) v.itemCount = SpObject::GetList<std::int32_t>(record, "item_count");
    v.extraBonus = SpObject::GetLong(record, "extra_bonus", 0);
    if (Has(record, "transform_info")) {
        const SpObject* t = record->Find("transform_info");
        v.transformInfo.transform_type = SpObject::GetInt(t, "transform_type", TransformInfo::kNone);
        v.transformInfo.tag_id = SpObject::GetInt(t, "tag_id", TransformInfo::kNone);
    }
    return v;
}

// ---- Spawns

bool MonsterSpawnMgr::HookTakesFish(std::int32_t tag, std::int32_t type, std::int32_t pathId) {
    // The function is looked up on the first fish and again on each later one until it is found,
    // so a script that defines it late is still picked up. Once found it is kept, and the lookup
    // is not repeated.
    if (!spawnHook_) {
        spawnHook_.Release();
        if (engine::LuaState* state = LuaCallHelper::state())
            spawnHook_ = state->GetFunction("BossLogic.DelaySpwanFish", false);
    }
    if (!spawnHook_) return false;
    try {
        engine::ValueList results = spawnHook_.Call({Value(tag), Value(type), Value(pathId)});
        // Only the first returned value counts, and a hook that returns nothing leaves the fish to
        // the client.
        return !results.empty() && results[0].AsBool();
    } catch (const std::exception& e) {
        // A failing script does not take the fish: the client shows it.
        GameLogger::LogError("MonsterSpawnMgr BossLogic.DelaySpwanFish failed: " +
                             GameLogger::ExceptionText(e));
        return false;
    }
}

void MonsterSpawnMgr::OnSpawnFishClassic(const SpObjectPtr& message) {
    // While a story is in the Appeared state the whole message is dropped, before any entry is
    // looked at.
    if (StoryManager::instance().storyState() == StoryState::Appeared) return;
    if (!Has(message.get(), "fishs")) {
        GameLogger::LogYellow("OnSpawnFishClassic spawn_fish_classic fishs is NULL");
        return;
    }
    for (const SpObjectPtr& entry : SpObject::GetObjectList(message, "fishs")) {
        const std::int32_t type = SpObject::GetInt(entry, "type", 0);
        // With spawning off and canSpawnFishId at 7, an entry of type 7 goes on and one of type 8
        // is skipped. The test comes before the quantity is read, so it applies to clusters as
        // well as to single fish.
        if (!canSpawn_ && type != canSpawnFishId) continue;
        if (!Has(entry.get(), "tag_id"))
            GameLogger::LogError("OnSpawnFishClassic an entry without tag_id, type = " +
                                 std::to_string(type));
        SpawnMonsterInfo info = ParseSpawnInfo(entry.get());
        // A quantity of 3 goes to the story manager as one cluster, without asking the hook and
        // without the first-show event. A quantity of 1, or the default 0 of an absent field,
        // means a single fish.
        if (info.quantity > 1) {
            StoryManager::instance().CreateClusterFish(type, info.tag_id, info.path_id, info.quantity);
            continue;
        }
        // The hook is asked before anything is created: a fish it takes gets neither a unit nor a
        // first-show event from here.
        if (HookTakesFish(info.tag_id, type, info.path_id)) continue;
        MonsterMgr::instance().CreateMonster(info.tag_id, type, info.path_id);
        Send(GameEventNames::SPECIAL_FISH_FIRST_SHOW_CHECK, {Value(type)});
    }
}

void MonsterSpawnMgr::OnTableFishNetResult(const SpObjectPtr& message) {
    // An absent code counts as an error.
    const std::int32_t code = SpObject::GetInt(message, "error_code", -1);
    if (code != 0) {
        GameLogger::LogError("OnTableFishNetResult Error: " + std::to_string(code));
        LuaCallHelper::CallLuaFunction("RoomGameMgrHelper.OnTableFishNetResultError", {Value(code)});
        return;
    }
    // Without the factor every bonus would be multiplied by the default -1.
    if (!Has(message.get(), "factor")) {
        GameLogger::LogError("OnTableFishNetResult a result without factor, dropped");
        return;
    }
    const std::int32_t netType = SpObject::GetInt(message, "net_type", -1);
    const std::int32_t chair = SpObject::GetInt(message, "chair_id", -1);
    const std::int32_t factor = SpObject::GetInt(message, "factor", -1);
    const std::int32_t frozen = SpObject::GetInt(message, "frozen", -1);
    const std::int32_t combo = SpObject::GetInt(message, "combo", 0);
    // A result without victims ends with this one event; neither the combo event nor OnFishNet
    // follows.
    if (!Has(message.get(), "victims")) {
        Send(GameEventNames::ON_FISH_NET_EMPTY, {Value(netType), Value(chair), Value(factor), Value(frozen)});
        return;
    }
    // Every victim is read before anything is announced: a malformed one
    // drops the whole result, never half of it.
    std::vector<Victim> victims;
    try {
        for (const SpObjectPtr& record : SpObject::GetObjectList(message, "victims"))
            victims.push_back(ParseVictim(record.get(), netType, chair, factor, frozen));
    } catch (const std::exception& e) {
        GameLogger::LogError("OnTableFishNetResult a malformed victim, dropped: " +
                             GameLogger::ExceptionText(e));
        return;
    }
    for (const Victim& v : victims) {
        // A difference between the local kind and the server's is only logged. The victim goes on
        // unchanged, and so does one whose fish is not found here.
        if (ZQSystem::ZQMonsterUnit* unit = MonsterMgr::instance().GetMonsterUnitByGuid(v.tagId);
            unit && unit->id != v.type)
            GameLogger::LogWarning("Fish local type = " + std::to_string(unit->id) +
                                   ", but fish net type = " + std::to_string(v.type));
        // The amount sent already includes the factor. The factor is passed beside it as
        // information, not to be applied once more.
        Send(GameEventNames::ON_TABLE_FISH_NET_RESULT, {Value(chair), Value(factor), Value(v.bonus)});
        if (v.itemCount && v.itemId)
            Send(GameEventNames::ON_FISH_NET_DROP,
                 {Value(v.chair_id), Value(v.x), Value(v.y), Value(v.z),
                  Value::Native(std::make_shared<std::vector<std::int32_t>>(*v.itemId)),
                  Value::Native(std::make_shared<std::vector<std::int32_t>>(*v.itemCount))});
    }
    // The combo is announced once per result, however many victims it has. OnFishNet comes last,
    // when the announcements for the complete list have been sent.
    Send(GameEventNames::PLAYER_FISH_NET_COMBO, {Value(chair), Value(combo)});
    MonsterMgr::instance().OnFishNet(netType, chair, factor, victims);
}

void MonsterSpawnMgr::OnSpawnFishScript(const SpObjectPtr& message) {
    if (!canSpawn_) {
        GameLogger::Log("MonsterSpawnMgr OnSpawnFishScript Can't spawn fish");
        return;
    }
    if (!Has(message.get(), "id") || !Has(message.get(), "is_use_game_item") || !Has(message.get(), "tag")) {
        GameLogger::LogError("OnSpawnFishScript ARGS PARAM ILLEGE");
        return;
    }
    // The optional keeps two cases apart for CreateStory: no special fish field leaves it unset,
    // whereas a field whose entries were all dropped gives an empty list.
    std::optional<std::vector<StorySpecialTag>> special;
    if (Has(message.get(), "specialfish")) {
        special.emplace();
        for (const SpObjectPtr& record : SpObject::GetObjectList(message, "specialfish")) {
            // Only the first missing field is named. The faulty entry alone is dropped; the other
            // entries and the wave itself still go ahead.
            const char* missing = !Has(record.get(), "fish_id")  ? "fish_id"
                                  : !Has(record.get(), "tag_id") ? "tag_id"
                                                                 : nullptr;
            if (missing) {
                GameLogger::LogError(std::string("MonsterSpawnMgr OnSpawnFishScript special_fish without ") +
                                     missing + ", the entry is dropped");
                continue;
            }
            special->push_back({SpObject::GetInt(record, "fish_id"), SpObject::GetInt(record, "tag_id")});
        }
    }
    StoryManager::instance().CreateStory(SpObject::GetInt(message, "id"), SpObject::GetInt(message, "tag"),
                                         SpObject::GetBool(message, "is_use_game_item"), special);
    Send(GameEventNames::ON_SPAWN_FISH_SCRIPT);
}

void MonsterSpawnMgr::OnSpawnSmallTroop(const SpObjectPtr& message) {
    GameLogger::LogGreen(LocalClock() + "小鱼阵触发!!!");
    // The fields are checked before the spawn flag, so a malformed message is logged as an error
    // even while spawning is off.
    for (const char* field : {"troop_id", "tag"}) {
        if (!Has(message.get(), field)) {
            GameLogger::LogError(std::string("MonsterSpawnMgr OnSpawnSamllTroop spawn_small_troop without ") +
                                 field + ", dropped");
            return;
        }
    }
    if (!canSpawn_) {
        GameLogger::Log("MonsterSpawnMgr OnSpawnSamllTroop Can't spawn fish");
        return;
    }
    // A troop is built by the same call as a scripted wave, with the game-item flag false and no
    // special fish.
    StoryManager::instance().CreateStory(SpObject::GetInt(message, "troop_id"),
                                         SpObject::GetInt(message, "tag"), false, std::nullopt);
}

void MonsterSpawnMgr::OnBlackHoleTotalScore(const SpObjectPtr& message) {
    FishRewardsPort::FadeBlackHole(SpObject::GetString(message, "uid", ""),
                                   SpObject::GetLong(message, "score", 0));
}

void MonsterSpawnMgr::OnOctopusBonus(const SpObjectPtr& message) {
    const std::int64_t tag = SpObject::GetLong(message, "tag", 0);
    const std::int64_t bonus = SpObject::GetLong(message, "bonus", 0);
    const std::string uid = SpObject::GetString(message, "uid", "");
    const std::int32_t level = SpObject::GetInt(message, "level", 0);
    const std::int32_t pt = SpObject::GetInt(message, "pt", 0);
    std::vector<SpawnMonsterCount> items;
    for (const SpObjectPtr& record : SpObject::GetObjectList(message, "items"))
        items.push_back(ParseSpawnCount(record.get()));
    const std::optional<std::int32_t> seat = FishCombatPort::ChairOfUid(uid);
    // The event below carries -1 as the chair when the uid has no seat. Only the floating score
    // needs a real seat; the event goes out either way.
    const std::int32_t chair = seat.value_or(-1);
    // This kind and the default position stay in force when no unit has the tag. The event is
    // still sent then, so listeners learn of the bonus even if the fish has already left.
    std::int32_t kind = 10002;
    engine::Vector3 pos;
    if (ZQSystem::ZQMonsterUnit* unit = MonsterMgr::instance().GetMonsterUnitByGuid(tag)) {
        kind = unit->id;
        if (engine::Transform* t = unit->selfTrans()) pos = t->position();
        // Nobody of that uid sits at the table: no seat to show the score for.
        if (seat) {
            FishCombatPort::ShowScoreNum(pos, kind, chair, bonus);
        } else {
            GameLogger::LogError("MonsterSpawnMgr OnOctopusBonus no seated player of uid " + uid +
                                 ", the score is not shown");
        }
    }
    Send(GameEventNames::ON_OCTOPUS_BONUS, {Value(chair), Value(bonus), Value(level), Value(pt), Value(pos.x),
                                            Value(pos.y), Value(pos.z), Value(kind)});
    GameLogger::LogBlue("MonsterSpawnMgr OnOctopusBonus bonus = " + std::to_string(bonus));
}

}  // namespace client
