#include "foundation/config/ConfigItem.h"

namespace client {

bool ConfigItem::Parse(pugi::xml_node row) {
    auto result = CfgFieldParser::Parse(row, MostDerived(), Fields());
    OnItemParsed();
    return result == CfgFieldParser::ParseResult::OK;
}

}  // namespace client
