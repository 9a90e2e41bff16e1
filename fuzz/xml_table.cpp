// Feeds arbitrary text to the configuration table reader as a table of the
// bundles is read: the forward reader over `item` rows with every typed
// attribute read, and the document form with its typed lookups.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/XmlDocument.h"
#include "engine/assets/XmlReader.h"
#include "foundation/config/CfgError.h"
#include "foundation/config/XmlCfgUtil.h"

namespace {

// Each typed read has a try of its own, so a value refused as one type still goes to the readers
// after it. The string read has no handler here: a throw from it would leave this function.
void ReadAttributes(const engine::XmlReader& reader) {
    for (auto a = reader.Node().first_attribute(); a; a = a.next_attribute()) {
        std::string name = a.name();
        try {
            client::XmlCfgUtil::ReadInt(reader, name, 0);
        } catch (const client::CfgValueError&) {
        }
        try {
            client::XmlCfgUtil::ReadLong(reader, name, 0);
        } catch (const client::CfgValueError&) {
        }
        try {
            client::XmlCfgUtil::ReadFloat(reader, name, 0);
        } catch (const client::CfgValueError&) {
        }
        client::XmlCfgUtil::ReadString(reader, name, "");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);

    auto reader = client::XmlCfgUtil::CreateReader(text);
    int rows = 0;
    client::XmlCfgUtil::ReadItems(*reader, "fuzz_table", [&](int row) {
        // Rows must arrive numbered from 1 without a gap: the first call has to carry 1, the
        // second 2. A repeated or skipped number aborts.
        if (row != ++rows) std::abort();
        if (client::XmlCfgUtil::IsNotItem(*reader)) std::abort();
        ReadAttributes(*reader);
    });

    // The text is parsed a second time, independently of the reader above. A refusal is an
    // ordinary end for the input, not a failure.
    std::unique_ptr<engine::XmlDocument> doc;
    try {
        doc = engine::XmlDocument::Parse(text);
    } catch (const engine::XmlError&) {
        return 0;
    }
    // The query takes `item` elements at any depth. Names come from the node's own attributes, so
    // each lookup asks for one that is present.
    for (auto item : doc->Doc().select_nodes("//item")) {
        auto node = item.node();
        for (auto a = node.first_attribute(); a; a = a.next_attribute()) {
            try {
                client::XmlCfgUtil::GetInt(node, a.name(), 0);
            } catch (const client::CfgValueError&) {
            }
            try {
                client::XmlCfgUtil::GetFloat(node, a.name(), 0);
            } catch (const client::CfgValueError&) {
            }
            client::XmlCfgUtil::GetString(node, a.name(), "");
        }
    }
    return 0;
}
