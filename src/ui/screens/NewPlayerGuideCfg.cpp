/*
 * Holds the table of player guide steps, grouped by module, and reads it from and writes it to
 * XML. Loading turns each item element into a step object, files it under its module and sorts the
 * steps; lookups then work on these groups. Steps are handed out as shared pointers, so an edit
 * through one changes the table itself. Edits reach the disk, and the kept document doc_, only
 * through a save.
 */
#include "ui/screens/NewPlayerGuideCfg.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <utility>

#include "foundation/Error.h"
#include "foundation/config/JsonPathHelper.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/ResourceManager.h"

namespace client {

namespace {

std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// "(a,b,...)" of the values.
std::string Tuple(std::initializer_list<float> values) {
    std::string out = "(";
    for (float v : values) {
        // A length above 1 means that a value already follows the bracket, so 0.5 and 1 give
        // "(0.5,1)".
        if (out.size() > 1) out += ",";
        out += FloatText(v);
    }
    return out + ")";
}

std::string Lower(std::string s) {
    // The cast to unsigned char matters for bytes above 127: tolower is undefined for negative
    // values other than EOF.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A missing attribute gives the default, while one that cannot be parsed throws an Error naming
// it. Load catches that for each step, so one bad value costs one step and not the table.
engine::Vector3 Vector(pugi::xml_node node, const char* name, const engine::Vector3& def) {
    auto a = node.attribute(name);
    if (!a) return def;
    try {
        return JsonPathHelper::ParseVector3Json(std::string_view(a.value()));
    } catch (const std::exception& e) {
        throw Error(std::string("attribute ") + name + ", value is \"" + a.value() + "\": " + e.what());
    }
}

// The filter must already be in lower case; only the step's own texts are lowered here.
bool Matches(const NewPlayerGuideCfgItem& item, const std::string& lowerFilter) {
    return Lower(item.name).find(lowerFilter) != std::string::npos ||
           Lower(item.dialogue).find(lowerFilter) != std::string::npos;
}

// Leaves the document with a declaration and an empty root element, which SaveXmlTo looks up by
// name to add the items.
void Declare(pugi::xml_document& doc) {
    doc.reset();
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    doc.append_child("root");
}

}  // namespace

std::string NewPlayerGuideCfgItem::dialoguePosStr() const {
    return Tuple({dialoguePos.x, dialoguePos.y, dialoguePos.z});
}
std::string NewPlayerGuideCfgItem::iPhoneXOffSetStr() const {
    return Tuple({iPhoneXOffSet.x, iPhoneXOffSet.y, iPhoneXOffSet.z});
}
std::string NewPlayerGuideCfgItem::centerPosStr() const {
    return Tuple({centerPos.x, centerPos.y, centerPos.z});
}
std::string NewPlayerGuideCfgItem::anchorStr() const {
    return Tuple({anchorX, anchorY});
}
std::string NewPlayerGuideCfgItem::areaSizeStr() const {
    return Tuple({areaSize.x, areaSize.y});
}

// Every attribute may be missing and then takes the default given here. The vector attributes
// throw when malformed.
NewPlayerGuideCfgItemPtr NewPlayerGuideCfgItem::FromXml(pugi::xml_node n) {
    auto item = std::make_shared<NewPlayerGuideCfgItem>();
    item->moduleId = XmlCfgUtil::GetInt(n, "moduleId", 0);
    item->stepId = XmlCfgUtil::GetInt(n, "stepId", 0);
    item->adjustStepId = XmlCfgUtil::GetInt(n, "adjustStepId", 0);
    item->name = XmlCfgUtil::GetString(n, "name", "");
    item->desc = XmlCfgUtil::GetString(n, "desc", "");
    item->guideType = XmlCfgUtil::GetInt(n, "guideType", 0);
    item->dialogue = XmlCfgUtil::GetString(n, "dialogue", "");
    item->dialogue_lianyun = XmlCfgUtil::GetString(n, "dialogue_lianyun", "");
    item->dialogue_tarnwelde = XmlCfgUtil::GetString(n, "dialogue_tarnwelde", "");
    item->dialoguePos = Vector(n, "dialoguePos", {});
    item->iPhoneXOffSet = Vector(n, "iPhoneXOffSet", {});
    item->dialogueArrow = XmlCfgUtil::GetInt(n, "dialogueArrow", 6);
    item->centerPos = Vector(n, "centerPos", {});
    item->anchorX = XmlCfgUtil::GetFloat(n, "anchorX", 0.5f);
    item->anchorY = XmlCfgUtil::GetFloat(n, "anchorY", 0.5f);
    // Read with the three-part parser; only x and y are kept.
    engine::Vector3 area = Vector(n, "areaSize", engine::Vector3(100, 100, 0));
    item->areaSize = engine::Vector2(area.x, area.y);
    // Only the value 1 turns it on; a missing attribute counts as 1, any other number as off.
    item->forceGuide = XmlCfgUtil::GetInt(n, "forceGuide", 1) == 1;
    return item;
}

// The attribute names must stay the same as in FromXml, or a saved value would be replaced by its
// default on the next load.
void NewPlayerGuideCfgItem::ConvertXmlElement(pugi::xml_node parent) const {
    pugi::xml_node e = parent.append_child("item");
    // pugixml copies the text, so passing a temporary string is fine.
    auto set = [&](const char* name, const std::string& value) { e.append_attribute(name) = value.c_str(); };
    set("moduleId", std::to_string(moduleId));
    set("stepId", std::to_string(stepId));
    set("adjustStepId", std::to_string(adjustStepId));
    set("name", name);
    set("desc", desc);
    set("guideType", std::to_string(guideType));
    set("dialogue", dialogue);
    set("dialogue_lianyun", dialogue_lianyun);
    set("dialogue_tarnwelde", dialogue_tarnwelde);
    // All three coordinates, so that a saved table reads back as it was.
    set("dialoguePos", JsonPathHelper::Vector3ToJson(dialoguePos.x, dialoguePos.y, dialoguePos.z));
    set("iPhoneXOffSet", JsonPathHelper::Vector3ToJson(iPhoneXOffSet.x, iPhoneXOffSet.y, iPhoneXOffSet.z));
    set("dialogueArrow", std::to_string(dialogueArrow));
    set("centerPos", JsonPathHelper::Vector3ToJson(centerPos.x, centerPos.y, centerPos.z));
    set("anchorX", FloatText(anchorX));
    set("anchorY", FloatText(anchorY));
    set("areaSize", JsonPathHelper::Vector2ToJson(areaSize.x, areaSize.y));
    set("forceGuide", forceGuide ? "1" : "0");
}

// Carries only the ids, the guide type and the texts; positions, anchors, area size, adjustStepId
// and the force flag are left out.
std::map<std::string, engine::Value> NewPlayerGuideCfgItem::GetDicFromCfgItem() const {
    return {{"moduleId", moduleId},
            {"stepId", stepId},
            {"name", name},
            {"desc", desc},
            {"guideType", guideType},
            {"dialogue", dialogue},
            {"dialogue_lianyun", dialogue_lianyun},
            {"dialogue_tarnwelde", dialogue_tarnwelde}};
}

NewPlayerGuideCfg& NewPlayerGuideCfg::instance() {
    static NewPlayerGuideCfg s;
    return s;
}

void NewPlayerGuideCfg::Clear() {
    modules_.clear();
    Declare(doc_);
}

void NewPlayerGuideCfg::Init() {
    auto doc = XmlCfgUtil::LoadUnessentialDoc(kTableName);
    // An absent table is no error here: the guide simply starts empty.
    if (!doc) {
        Clear();
        return;
    }
    Load(doc->Doc());
}

void NewPlayerGuideCfg::InitFromText(const std::string& xml) {
    pugi::xml_document doc;
    // parse_default drops the XML declaration, so the extra flag is needed to keep it in the
    // document.
    if (!doc.load_string(xml.c_str(), pugi::parse_default | pugi::parse_declaration)) {
        Clear();
        GameLogger::LogError(std::string("NewPlayerGuideCfg: the table ") + kTableName + " is not XML");
        return;
    }
    Load(doc);
}

// Replaces the whole table. The argument must not be doc_ itself, since Clear empties that before
// the copy is made.
void NewPlayerGuideCfg::Load(const pugi::xml_document& doc) {
    Clear();
    doc_.reset(doc);
    // Finds item elements at any depth, in document order.
    for (const pugi::xpath_node& x : doc_.select_nodes("//item")) {
        pugi::xml_node n = x.node();
        try {
            AddCfgItem(NewPlayerGuideCfgItem::FromXml(n));
        } catch (const std::exception& e) {
            GameLogger::LogError(std::string("NewPlayerGuideCfg: skipped the step of module ") +
                                 n.attribute("moduleId").value() + ", step " + n.attribute("stepId").value() +
                                 ": " + e.what());
        }
    }
    // Steps were added in file order; sorting once at the end puts each module in step order.
    SortCfgItem();
}

std::vector<NewPlayerGuideCfgItemPtr>* NewPlayerGuideCfg::Module(std::int32_t moduleId) {
    // as_const selects the const overload; without it this function would call itself without end.
    // Dropping const again is valid because the object is not const here.
    return const_cast<std::vector<NewPlayerGuideCfgItemPtr>*>(std::as_const(*this).Module(moduleId));
}
// A linear search that returns null for an unknown module. The pointer leads into modules_, so use
// it before modules are added or removed.
const std::vector<NewPlayerGuideCfgItemPtr>* NewPlayerGuideCfg::Module(std::int32_t moduleId) const {
    for (auto& [id, steps] : modules_)
        if (id == moduleId) return &steps;
    return nullptr;
}

// Appends without sorting or checking for an equal stepId, so call SortCfgItem after adding steps
// out of order. A new module goes to the end of modules_.
void NewPlayerGuideCfg::AddCfgItem(const NewPlayerGuideCfgItemPtr& item) {
    if (!item) return;
    if (auto* steps = Module(item->moduleId))
        steps->push_back(item);
    else
        modules_.push_back({item->moduleId, {item}});
}

// Orders the steps within each module, not the modules. The stable sort keeps steps with equal ids
// in their present order.
void NewPlayerGuideCfg::SortCfgItem() {
    for (auto& [id, steps] : modules_)
        std::stable_sort(steps.begin(), steps.end(),
                         [](const auto& a, const auto& b) { return a->stepId < b->stepId; });
}

// Shifts the ids from firstStepId on by one. Steps 1, 2, 3 raised from 2 become 1, 3, 4, which
// frees 2 for a new step; steps 1, 3 lowered from 3 become 1, 2, which closes a gap.
void NewPlayerGuideCfg::AutoAdjustStep(std::int32_t moduleId, std::int32_t firstStepId, bool increase) {
    auto* steps = Module(moduleId);
    if (!steps) return;
    for (auto& s : *steps)
        if (s->stepId >= firstStepId) s->stepId += increase ? 1 : -1;
}

// Removes the first matching step and leaves the later ids as they are. A module that loses its
// last step stays in modules_ until RemoveModule.
void NewPlayerGuideCfg::RemoveCfgItem(std::int32_t moduleId, std::int32_t stepId) {
    auto* steps = Module(moduleId);
    if (!steps) return;
    auto it = std::find_if(steps->begin(), steps->end(),
                           [&](const auto& s) { return s->moduleId == moduleId && s->stepId == stepId; });
    if (it != steps->end()) steps->erase(it);
}

void NewPlayerGuideCfg::RemoveModule(std::int32_t moduleId) {
    std::erase_if(modules_, [&](const auto& m) { return m.first == moduleId; });
}

std::vector<std::int32_t> NewPlayerGuideCfg::GetModuleIdList(const std::string& filter) const {
    // The set returns the ids in ascending order and without repeats, which GetNextModuleId
    // depends on.
    std::set<std::int32_t> ids;
    const std::string f = Lower(filter);
    for (const auto& [id, steps] : modules_) {
        // An empty filter also lists modules without steps; any other filter leaves them out, as
        // they have nothing to match.
        if (f.empty() ||
            std::any_of(steps.begin(), steps.end(), [&](const auto& s) { return Matches(*s, f); }))
            ids.insert(id);
    }
    return {ids.begin(), ids.end()};
}

// A module has no name of its own: it takes that of its first step, or an empty string when it has
// none.
std::string NewPlayerGuideCfg::GetModuleName(std::int32_t moduleId) const {
    const auto* steps = Module(moduleId);
    return steps && !steps->empty() ? steps->front()->name : std::string();
}

std::int32_t NewPlayerGuideCfg::GetMaxModuleId() const {
    // Starting at 0 makes an empty table answer 0, and ids below 0 have no effect.
    std::int32_t max = 0;
    for (const auto& m : modules_) max = std::max(max, m.first);
    return max;
}

// With modules 1, 3 and 7, 3 leads to 7, the last one, 7, goes back to 3, and the unknown 5 gives
// 1. Fewer than two modules give -1, which also guarantees that the last one has a predecessor.
std::int32_t NewPlayerGuideCfg::GetNextModuleId(std::int32_t moduleId) const {
    const std::vector<std::int32_t> ids = GetModuleIdList("");
    if (ids.size() < 2) return -1;
    auto it = std::find(ids.begin(), ids.end(), moduleId);
    if (it == ids.end()) return ids.front();
    if (it + 1 == ids.end()) return *(it - 1);
    return *(it + 1);
}

// Null means that the module is unknown, an empty list that no step matches the filter.
std::unique_ptr<std::vector<NewPlayerGuideCfgItemPtr>> NewPlayerGuideCfg::GetStepIdList(
    std::int32_t moduleId, const std::string& filter) const {
    const auto* steps = Module(moduleId);
    if (!steps) return nullptr;
    auto out = std::make_unique<std::vector<NewPlayerGuideCfgItemPtr>>();
    const std::string f = Lower(filter);
    for (const auto& s : *steps)
        if (f.empty() || Matches(*s, f)) out->push_back(s);
    return out;
}

NewPlayerGuideCfgItemPtr NewPlayerGuideCfg::GetStepCfgItem(std::int32_t moduleId, std::int32_t stepId) const {
    if (const auto* steps = Module(moduleId))
        for (const auto& s : *steps)
            if (s->stepId == stepId) return s;
    return nullptr;
}

// The action may change the steps although this method is const, but must not add or remove any,
// as that would upset the running loops. A changed moduleId or stepId does not move the step to
// another place.
void NewPlayerGuideCfg::WalkCfg(const std::function<void(NewPlayerGuideCfgItem&)>& action) const {
    if (!action) return;
    for (const auto& [id, steps] : modules_)
        for (const auto& s : steps) action(*s);
}

void NewPlayerGuideCfg::SaveXml() {
    SaveXmlTo(ResPathUtil::GetConfigFilePath(kFileName));
}

// Builds a fresh document from the steps alone, so anything else in the loaded XML is not written.
// Throws an Error when writing or moving fails; doc_ then keeps its former content.
void NewPlayerGuideCfg::SaveXmlTo(const std::string& path) {
    pugi::xml_document doc;
    Declare(doc);
    pugi::xml_node root = doc.child("root");
    for (const auto& [id, steps] : modules_)
        for (const auto& s : steps) s->ConvertXmlElement(root);
    // Written beside the file and moved over it, so a failed write keeps the old table.
    const std::string temp = path + ".tmp";
    {
        // The stream lives in its own block so that it is closed before the file is moved.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
        // Pushes out buffered data so that a late write error shows in the check below. A file
        // that could not be opened ends in that same check.
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            throw Error("NewPlayerGuideCfg.SaveXml: cannot write " + path);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // Taken before the removal, which overwrites ec.
        const std::string why = ec.message();
        std::filesystem::remove(temp, ec);
        throw Error("NewPlayerGuideCfg.SaveXml: cannot write " + path + ": " + why);
    }
    // Reached only after the move succeeded, so doc_ matches the file just saved.
    doc_.reset(doc);
    GameLogger::Log("Save Done, path: " + path);
}

}  // namespace client
