/*
 * Turns the XML rows of the monster table into owned objects, keeps them by id, and writes a row
 * back as XML attributes or JSON. LoadCfg empties the map, lets ParseXml fill a fresh row for one
 * item after another, and passes it to AddCfgItem, which takes ownership. Bad numbers throw, while
 * unknown enum names are logged and replaced by a default. Prefab and icon are held twice, current
 * and as loaded, so that ResetMonsterPrefabAndIcon can undo the Change methods.
 */
#include "foundation/config/ArcadeMonsterCfg.h"

#include "engine/assets/XmlConvert.h"
#include "foundation/config/CfgError.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"

namespace client {

namespace {

using engine::XmlConvert::NumberStatus;

// Converts numbers that sit inside a larger text, so the caller supplies the field name for the
// error. "12" gives 12; "4294967296" is well formed but too big and is reported as OutOfRange.
std::int32_t Int32Of(const std::string& field, const std::string& text) {
    std::int32_t v = 0;
    auto st = engine::XmlConvert::ParseInteger(text, v);
    if (st == NumberStatus::Malformed)
        throw CfgValueError(CfgValueError::Reason::Malformed, "not an integer", field, text);
    if (st == NumberStatus::OutOfRange)
        throw CfgValueError(CfgValueError::Reason::OutOfRange, "out of range for int32", field, text);
    return v;
}

// "x,y,z" through EngineUtils::ParseVector3 (fewer than three parts log an
// error and give the zero vector; parts after the third are ignored); a part
// that is not a number names its field.
engine::Vector3 ParseVector3(const std::string& field, const std::string& text) {
    try {
        return EngineUtils::ParseVector3(text, ',');
    } catch (const Error&) {
        throw CfgValueError(CfgValueError::Reason::Malformed, "not a number", field, text);
    }
}

std::string VectorText(const engine::Vector3& v) {
    using engine::XmlConvert::ToText;
    return ToText(v.x) + "," + ToText(v.y) + "," + ToText(v.z);
}

template <class E>
E EnumOf(const engine::XmlReader& reader, const char* attr, E def, std::int32_t rowId) {
    // The default is passed as its own name, so an absent attribute parses back to it without a
    // log entry. Both "Fish_King" and "2" give Fish_King, whereas "26" matches no member and
    // yields the default.
    std::string text = XmlCfgUtil::ReadString(reader, attr, CfgEnumName(def));
    if (auto v = CfgEnumParse<E>(text, true)) return *v;
    GameLogger::LogError(std::string("Config table ") + ArcadeMonsterCfg::kTableName + ", row id " +
                         std::to_string(rowId) + ": field " + attr + ", value is \"" + text +
                         "\": no such member; " + CfgEnumName(def) + " is kept");
    return def;
}

}  // namespace

// Expects a freshly built row: empty text for a vector, a JSON column or bonus_interval leaves the
// member as it is, so values from an earlier parse would stay.
void ArcadeMonsterCfgItem::ParseXml(const engine::XmlReader& r) {
    using U = XmlCfgUtil;
    // Read before the enum columns, because EnumOf quotes the id in its log entry.
    id = U::ReadInt(r, "id", -1);
    name = U::ReadString(r, "name", "");
    prefabId = U::ReadInt(r, "prefab", -1);
    normalPrefabId = prefabId;
    iconSpr = U::ReadString(r, "icon", "fishicon_013");
    normalIconSpr = iconSpr;

    start_path = U::ReadInt(r, "start_path", 0);
    end_path = U::ReadInt(r, "end_path", 0);
    cluster_id = U::ReadInt(r, "cluster_id", 0);
    group_id = U::ReadInt(r, "group_id", 0);
    flyCoinNum = U::ReadInt(r, "fly_coin_num", 2);

    fish_type = EnumOf(r, "fish_type", SpecialFishType::Fish_Common, id);
    deadTime = U::ReadFloat(r, "deadtime", 1.5f);
    deadRoteType = EnumOf(r, "dead_rotetype", DeadRoteType::RoteX, id);

    ai = U::ReadString(r, "ai", "");
    difficulty = U::ReadInt(r, "difficulty", 0);
    bonus = U::ReadInt(r, "bonus", 0);

    std::string interval = U::ReadString(r, "bonus_interval", "");
    if (!interval.empty()) {
        // Collected in a local list, so a piece that fails to convert throws before bonus_interval
        // is touched.
        std::vector<std::int32_t> values;
        std::string_view rest(interval);
        // For "10,25" the first pass finds the comma at 2, stores 10 and leaves "25"; the second
        // finds none, so substr takes the whole remainder and 25 is stored. Converting before the
        // break keeps the last number.
        while (true) {
            auto comma = rest.find(',');
            values.push_back(Int32Of("bonus_interval", std::string(rest.substr(0, comma))));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        bonus_interval = std::move(values);
    }

    hand_vibrate = U::ReadInt(r, "Vibrate", 0);
    min_version = U::ReadString(r, "min_version", "");
    cluster = U::ReadString(r, "cluster", "[1]");
    introduce = U::ReadString(r, "introduce", "");
    deadAudio = U::ReadString(r, "deadAudio", "");

    std::string anim = U::ReadString(r, "anim_cfg", "");
    if (!anim.empty()) {
        anim_cfg = JsonPathHelper::Parse(anim);
        // Members of anim_cfg must be JSON strings: {"dead_effect":"7"} gives 7, while a bare 7
        // makes GetAnimationCfg throw. A missing or empty member keeps the field's default, 0 for
        // dead_effect and 1 for dead_scale.
        if (auto t = GetAnimationCfg("dead_effect"); t && !t->empty())
            dead_effect = Int32Of("anim_cfg.dead_effect", *t);
        if (auto t = GetAnimationCfg("dead_scale"); t && !t->empty())
            dead_scale = Int32Of("anim_cfg.dead_scale", *t);
        if (auto t = GetAnimationCfg("dead_shake_camera"); t && !t->empty()) dead_shake_camera = *t;
    }

    dead_effect_gem = U::ReadInt(r, "dead_effect_gem", 0);

    auto vector = [&](const char* attr, engine::Vector3& out) {
        std::string text = U::ReadString(r, attr, "");
        // Empty text keeps the initial value, 1,1,1 for the two scales and 0,0,0 for the rotations
        // and ui_mode_pos.
        if (!text.empty()) out = ParseVector3(attr, text);
    };
    vector("mode_scale", mode_scale);
    sideLooking = U::ReadInt(r, "sideLooking", 0);
    vector("mode_rotate", mode_rotate);
    vector("mode_rotate_ex", mode_rotate_ex);
    vector("ui_mode_scale", ui_mode_scale);
    vector("ui_mode_rot", ui_mode_rot);
    vector("ui_mode_pos", ui_mode_pos);

    hited_anim_duration = U::ReadFloat(r, "hited_anim_duration", 1);
    anim_mesh_baker = U::ReadInt(r, "anim_mesh_baker", 0);

    std::string born = U::ReadString(r, "born_cfg", "");
    if (!born.empty()) {
        // Any text in the column switches the effect on, even when the JSON names no durations.
        is_show_born_effect = true;
        born_cfg = JsonPathHelper::Parse(born);
        born_scale_duration =
            static_cast<float>(JsonPathHelper::TryGetValue(*born_cfg, "born_scale_duration", 0));
        born_alpha_duration =
            static_cast<float>(JsonPathHelper::TryGetValue(*born_cfg, "born_alpha_duration", 0));
    }
    std::string dispear = U::ReadString(r, "dispear_cfg", "");
    if (!dispear.empty()) {
        is_show_dipear_effect = true;
        dispear_cfg = JsonPathHelper::Parse(dispear);
        dispear_scale_duration =
            static_cast<float>(JsonPathHelper::TryGetValue(*dispear_cfg, "dispear_scale_duration", 0));
        dispear_alpha_duration =
            static_cast<float>(JsonPathHelper::TryGetValue(*dispear_cfg, "dispear_alpha_duration", 0));
    }

    max_iconeffectcount = U::ReadInt(r, "max_iconeffectcount", 5);
    bodySize = U::ReadInt(r, "size", 1);
    colorType = U::ReadInt(r, "color_type", 0);
    random_audio = U::ReadString(r, "random_audio", "");
    hited_audio = U::ReadString(r, "hited_audio", "");
    castskill_audio = U::ReadString(r, "castskill_audio", "");
    leave_audio = U::ReadString(r, "leave_audio", "");
}

std::optional<std::string> ArcadeMonsterCfgItem::GetAnimationCfg(const std::string& key) const {
    if (!anim_cfg || !anim_cfg->is_object()) return std::nullopt;
    auto it = anim_cfg->find(key);
    if (it == anim_cfg->end()) return std::nullopt;
    // Checked by hand so that a wrong type surfaces as the client's Error with the key in it,
    // instead of the JSON library's own exception.
    if (!it->is_string()) throw Error("anim_cfg member " + key + " is not a text");
    return it->get<std::string>();
}

// Values derived from the JSON columns, such as dead_effect or the born durations, get no
// attribute of their own; ParseXml rebuilds them from the JSON text. Prefab and icon are written
// as they currently are, including a swap made by the Change methods.
void ArcadeMonsterCfgItem::SaveToXml(pugi::xml_node e) const {
    using engine::XmlConvert::ToText;
    auto set = [&](const char* attr, const std::string& value) {
        XmlCfgUtil::SetAttr(e, attr, value, false);
    };
    auto json = [](const std::optional<Json>& j) { return j ? j->dump() : std::string(); };
    set("id", std::to_string(id));
    set("name", name);
    set("prefab", std::to_string(prefabId));
    set("icon", iconSpr);
    set("cluster_id", std::to_string(cluster_id));
    set("group_id", std::to_string(group_id));
    set("fly_coin_num", std::to_string(flyCoinNum));
    set("fish_type", CfgEnumName(fish_type));
    set("deadtime", ToText(deadTime));
    set("dead_rotetype", CfgEnumName(deadRoteType));
    set("ai", ai);
    set("difficulty", std::to_string(difficulty));
    set("bonus", std::to_string(bonus));
    std::string interval;
    if (bonus_interval) {
        for (size_t i = 0; i < bonus_interval->size(); ++i)
            interval += (i ? "," : "") + std::to_string((*bonus_interval)[i]);
    }
    set("bonus_interval", interval);
    set("Vibrate", std::to_string(hand_vibrate));
    set("min_version", min_version);
    set("cluster", cluster);
    set("introduce", introduce);
    set("deadAudio", deadAudio);
    set("anim_cfg", json(anim_cfg));
    set("dead_effect_gem", std::to_string(dead_effect_gem));
    set("mode_scale", VectorText(mode_scale));
    set("sideLooking", std::to_string(sideLooking));
    set("mode_rotate", VectorText(mode_rotate));
    set("mode_rotate_ex", VectorText(mode_rotate_ex));
    set("ui_mode_scale", VectorText(ui_mode_scale));
    set("ui_mode_rot", VectorText(ui_mode_rot));
    set("ui_mode_pos", VectorText(ui_mode_pos));
    set("hited_anim_duration", ToText(hited_anim_duration));
    set("anim_mesh_baker", std::to_string(anim_mesh_baker));
    set("born_cfg", json(born_cfg));
    set("dispear_cfg", json(dispear_cfg));
    set("start_path", std::to_string(start_path));
    set("end_path", std::to_string(end_path));
    set("max_iconeffectcount", std::to_string(max_iconeffectcount));
    set("size", std::to_string(bodySize));
    set("color_type", std::to_string(colorType));
    set("random_audio", random_audio);
    set("hited_audio", hited_audio);
    set("castskill_audio", castskill_audio);
    set("leave_audio", leave_audio);
}

// Holds a selection of the columns: the icon, the sounds and the ui_mode vectors, among others,
// are left out. Vectors, enums and nested JSON columns are given as text.
ArcadeMonsterCfgItem::Json ArcadeMonsterCfgItem::GetDicFromMonsterCfgItem() const {
    auto json = [](const std::optional<Json>& j) { return j ? j->dump() : std::string(); };
    Json d = Json::object();
    d["id"] = id;
    d["name"] = name;
    d["prefab"] = prefabId;
    d["start_path"] = start_path;
    d["end_path"] = end_path;
    d["ai"] = ai;
    d["group_id"] = group_id;
    d["difficulty"] = difficulty;
    d["fly_coin_num"] = flyCoinNum;
    d["bonus"] = bonus;
    d["bonus_interval"] = bonus_interval ? Json(*bonus_interval) : Json();
    d["Vibrate"] = hand_vibrate;
    d["cluster"] = cluster;
    d["cluster_id"] = cluster_id;
    d["fish_type"] = CfgEnumName(fish_type);
    d["deadtime"] = deadTime;
    d["dead_rotetype"] = CfgEnumName(deadRoteType);
    d["mode_scale"] = VectorText(mode_scale);
    d["sideLooking"] = sideLooking;
    d["mode_rotate"] = VectorText(mode_rotate);
    d["mode_rotate_ex"] = VectorText(mode_rotate_ex);
    d["anim_cfg"] = json(anim_cfg);
    d["hited_anim_duration"] = hited_anim_duration;
    d["min_version"] = min_version;
    d["introduce"] = introduce;
    d["anim_mesh_baker"] = anim_mesh_baker;
    d["born_cfg"] = json(born_cfg);
    d["dispear_cfg"] = json(dispear_cfg);
    return d;
}

ArcadeMonsterCfg& ArcadeMonsterCfg::instance() {
    static ArcadeMonsterCfg cfg;
    return cfg;
}

void ArcadeMonsterCfg::Initialize() {
    LoadCfg();
}

void ArcadeMonsterCfg::LoadCfg() {
    // Destroys the rows of an earlier load, so pointers from GetMonsterCfgById must not be kept
    // across a reload. If the table can't be opened, the map stays empty.
    m_cfgs.clear();
    auto reader = XmlCfgUtil::OpenEssentialReader(kTableName);
    if (!reader) return;
    XmlCfgUtil::ReadItems(*reader, kTableName, [&](int) {
        auto row = std::make_unique<Item>();
        row->ParseXml(*reader);
        AddCfgItem(std::move(row));
    });
    reader->Close();
}

void ArcadeMonsterCfg::AddCfgItem(std::unique_ptr<Item> row) {
    if (!row) return;
    std::int32_t id = row->id;
    if (m_cfgs.contains(id)) {
        GameLogger::LogError("monsterCfg has contain id:" + std::to_string(id) + ",name:" + row->name);
        // The rejected row is freed here, as the parameter owns it. Rows without an id attribute
        // share -1, so just the first of them gets in.
        return;
    }
    m_cfgs.emplace(id, std::move(row));
}

void ArcadeMonsterCfg::RemoveCfgItem(std::int32_t id) {
    m_cfgs.erase(id);
}

ArcadeMonsterCfg::Item* ArcadeMonsterCfg::GetMonsterCfgById(std::int32_t id) {
    // The map's find yields the address of the owning slot or null. The caller borrows the row
    // itself, which stays put when Sort moves the owners.
    auto* p = m_cfgs.find(id);
    return p ? p->get() : nullptr;
}

// The action may edit a row but should leave its id alone: the map key is a separate copy, read by
// GetMaxMonsterId, while Sort compares the row's id.
void ArcadeMonsterCfg::WalkCfg(const std::function<void(Item&)>& action) {
    if (!action) return;
    for (auto& [id, row] : m_cfgs) action(*row);
}

void ArcadeMonsterCfg::Sort() {
    m_cfgs.sort([](const auto& a, const auto& b) { return CompareById(*a.second, *b.second); });
}

std::int32_t ArcadeMonsterCfg::GetMaxMonsterId() const {
    // Starting from 0 sets the floor: keys 3, 17 and 5 give 17, and a lone -1 gives 0.
    std::int32_t maxId = 0;
    for (const auto& [id, row] : m_cfgs) maxId = std::max(maxId, id);
    return maxId;
}

// Leaves normalPrefabId and normalIconSpr alone, which makes the reset possible. An unknown id is
// ignored without a log entry.
void ArcadeMonsterCfg::ChangeMonsterPrefabAndIconById(std::int32_t id, std::int32_t prefab,
                                                      const std::string& icon) {
    if (auto* row = GetMonsterCfgById(id)) {
        row->prefabId = prefab;
        row->iconSpr = icon;
    }
}

void ArcadeMonsterCfg::ChangeMonsterPrefabById(std::int32_t id, std::int32_t prefab) {
    if (auto* row = GetMonsterCfgById(id)) row->prefabId = prefab;
}

// Touches every row, changed or not, so callers needn't track which ids were swapped.
void ArcadeMonsterCfg::ResetMonsterPrefabAndIcon() {
    for (auto& [id, row] : m_cfgs) {
        row->prefabId = row->normalPrefabId;
        row->iconSpr = row->normalIconSpr;
    }
}

// An id that isn't in the table gives false for any kind, so a false from IsNormalFish doesn't
// prove that the fish is special.
bool ArcadeMonsterCfg::IsTargetSpecialFishType(std::int32_t monsterId, SpecialFishType kind) {
    auto* row = instance().GetMonsterCfgById(monsterId);
    return row && row->fish_type == kind;
}

}  // namespace client
