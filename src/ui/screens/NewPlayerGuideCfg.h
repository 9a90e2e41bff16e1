#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace client {

// One step of the new-player guide. The fields are saved as attributes in
// this order.
class NewPlayerGuideCfgItem {
public:
    std::int32_t moduleId = 1;
    std::int32_t stepId = 1;
    std::int32_t adjustStepId = 0;
    std::string name;
    std::string desc;
    std::int32_t guideType = 0;
    std::string dialogue;
    std::string dialogue_lianyun;
    std::string dialogue_tarnwelde;
    engine::Vector3 dialoguePos;
    engine::Vector3 iPhoneXOffSet;
    std::int32_t dialogueArrow = 0;
    engine::Vector3 centerPos;
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    engine::Vector2 areaSize{300, 300};
    bool forceGuide = false;

    // "(x,y,z)" and "(x,y)" forms for the editor.
    std::string dialoguePosStr() const;
    std::string iPhoneXOffSetStr() const;
    std::string centerPosStr() const;
    std::string anchorStr() const;
    std::string areaSizeStr() const;

    // Reads an "item" element with the attribute defaults of the table (a
    // missing forceGuide is forced, a missing areaSize is 100 x 100). Throws
    // client::Error naming the attribute for a malformed number or vector.
    static std::shared_ptr<NewPlayerGuideCfgItem> FromXml(pugi::xml_node item);
    // Appends this step as an "item" element to the parent.
    void ConvertXmlElement(pugi::xml_node parent) const;
    // The step's numbers and texts by name, for the scripts.
    std::map<std::string, engine::Value> GetDicFromCfgItem() const;
};

using NewPlayerGuideCfgItemPtr = std::shared_ptr<NewPlayerGuideCfgItem>;

// The guide table the guide scripts read and the in-game guide editor
// changes: steps per module, sorted by step id, saved back to
// "NewPlayerGuide.bytes" in the working folder.
class NewPlayerGuideCfg {
public:
    static constexpr const char* kTableName = "NewPlayerGuide";
    static constexpr const char* kFileName = "NewPlayerGuide.bytes";

    static NewPlayerGuideCfg& instance();

    // Loads the table from the unessential configuration bundle (an empty
    // one without it). An item with a malformed value is skipped and logged.
    void Init();
    // Loads from an XML text (Init's reading, for a given text).
    void InitFromText(const std::string& xml);

    void AddCfgItem(const NewPlayerGuideCfgItemPtr& item);
    void SortCfgItem();
    void AutoAdjustStep(std::int32_t moduleId, std::int32_t firstStepId, bool increase);
    void RemoveCfgItem(std::int32_t moduleId, std::int32_t stepId);
    void RemoveModule(std::int32_t moduleId);
    std::vector<std::int32_t> GetModuleIdList(const std::string& filter) const;
    std::string GetModuleName(std::int32_t moduleId) const;
    std::int32_t GetMaxModuleId() const;
    std::int32_t GetNextModuleId(std::int32_t moduleId) const;
    // Null for a module not in the table.
    std::unique_ptr<std::vector<NewPlayerGuideCfgItemPtr>> GetStepIdList(std::int32_t moduleId,
                                                                         const std::string& filter) const;
    NewPlayerGuideCfgItemPtr GetStepCfgItem(std::int32_t moduleId, std::int32_t stepId) const;
    void WalkCfg(const std::function<void(NewPlayerGuideCfgItem&)>& action) const;

    // Writes the whole table to kFileName (modules in the order they were
    // added) and logs the path. Throws client::Error when the file cannot
    // be written; an earlier file is then left as it was.
    void SaveXml();
    // The same to a given path.
    void SaveXmlTo(const std::string& path);

    // The document as last loaded or saved.
    const pugi::xml_document& document() const { return doc_; }

private:
    NewPlayerGuideCfg() = default;
    void Clear();
    // Takes the document's "item" elements as the table.
    void Load(const pugi::xml_document& doc);
    std::vector<NewPlayerGuideCfgItemPtr>* Module(std::int32_t moduleId);
    const std::vector<NewPlayerGuideCfgItemPtr>* Module(std::int32_t moduleId) const;

    pugi::xml_document doc_;
    // Modules in insertion order, each with its steps.
    std::vector<std::pair<std::int32_t, std::vector<NewPlayerGuideCfgItemPtr>>> modules_;
};

}  // namespace client
