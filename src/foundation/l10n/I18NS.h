#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Value.h"

namespace client {

// The app strings by id: one configuration table chosen by the region that
// LocalizationMgr settled ("i18nAppStrings_hk" for HK and MO,
// "i18nAppStrings_tw" for TW, "i18nAppStrings" otherwise), loaded once.
class I18NS {
public:
    static I18NS& instance();

    // Called when the core object starts; nothing to prepare.
    void Prepare() {}
    // Fills the table once; a missing table leaves it empty (logged) and
    // unloaded. A repeated id keeps its first text (logged).
    void Load();
    bool loaded() const { return loaded_; }

    // The text, or the empty text (logged in blue when the table has rows).
    std::string GetString(std::uint32_t id) const;
    static std::string GetStr(std::uint32_t id) { return instance().GetString(id); }
    // The text paired with `number` in the id's pair list ("1:a;2:b" with
    // ";" and ":"); GetStr(1) followed by the number when none matches.
    std::string GetSeparatedStr(std::uint32_t id, std::int32_t number, const std::string& listSeparator,
                                const std::string& pairSeparator) const;
    std::string FormatString(std::uint32_t id, const engine::ValueList& args) const;
    static std::string FormatStr(std::uint32_t id, const engine::ValueList& args) {
        return instance().FormatString(id, args);
    }
    const std::map<std::uint32_t, std::string>& GetAll() const { return texts_; }

    // The table name for a region value.
    static const char* TableName(std::int32_t region);
    // Empty and unloaded again (tests).
    void ResetForTests();

private:
    I18NS() = default;
    std::map<std::uint32_t, std::string> texts_;
    std::unordered_map<std::int32_t, std::string> fallback_;  // nothing fills it
    bool loaded_ = false;
};

}  // namespace client
