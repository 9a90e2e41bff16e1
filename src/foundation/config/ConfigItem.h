#pragma once

#include <pugixml.hpp>
#include <string>

#include "foundation/config/CfgFieldParser.h"

namespace client {

// The base of a configuration row whose columns are filled from the
// attributes of one `item` element. A row type lists its columns with
// CFG_ITEM_FIELDS; the initial values of its members are the values of
// absent attributes.
class ConfigItem {
public:
    static constexpr const char* KeySpan = "_";

    virtual ~ConfigItem() = default;

    // The row's key in its table.
    virtual std::string GetKey() const = 0;
    // Runs after every parse, also a failed one: derives the columns the
    // parser does not fill.
    virtual void OnItemParsed() {}
    // Fills the columns by attribute name, then OnItemParsed. False after a
    // format error (CfgFieldParser::LastError tells which). A number out of
    // its column's range throws CfgValueError.
    virtual bool Parse(pugi::xml_node row);

    // The columns of the most derived type (CFG_ITEM_FIELDS provides both).
    virtual const CfgFieldTable& Fields() const = 0;
    virtual void* MostDerived() = 0;
};

}  // namespace client
