#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/XmlDocument.h"
#include "engine/core/Console.h"
#include "foundation/config/CfgOrderedMap.h"
#include "foundation/config/ConfigItem.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

// A table of rows of type T keyed by their GetKey, in file order. The table
// owns its rows.
template <class T>
class ConfigFile {
    static_assert(std::is_base_of_v<ConfigItem, T>, "rows of a ConfigFile derive from ConfigItem");

public:
    using ItemMap = CfgOrderedMap<std::string, std::unique_ptr<T>>;

    // The table of that name from the essential (or unessential) bundle.
    ConfigFile(const std::string& tableName, bool essential) : mFilePath(tableName) {
        typename XmlCfgUtil::Document doc;
        try {
            doc = essential ? XmlCfgUtil::LoadEssentialDoc(tableName)
                            : XmlCfgUtil::LoadUnessentialDoc(tableName);
        } catch (const std::exception& e) {
            // A table that is not well-formed XML is as good as missing; the
            // start goes on without it.
            GameLogger::LogError("Config table " + tableName + ": " + e.what());
        }
        if (!InitFile(doc.get())) engine::Console::LogError("Init Config File Error filePath = " + tableName);
    }

    explicit ConfigFile(const engine::XmlDocument* doc) {
        if (!InitFile(doc)) engine::Console::LogError("Init Config File Error");
    }

    // Fills the table from every `item` element of the document. False when
    // a row failed, when there was no row, or without a document; the rows
    // added stay.
    bool InitFile(const engine::XmlDocument* doc) {
        if (!doc) return false;
        std::vector<pugi::xml_node> rows;
        CollectItems(doc->Doc(), rows);
        std::string errors;
        int rowNumber = 0;
        try {
            for (auto node : rows) {
                ++rowNumber;
                auto row = std::make_unique<T>();
                if (!row->Parse(node)) errors += CfgFieldParser::LastError;
                std::string key = row->GetKey();
                if (m_items.contains(key)) {
                    GameLogger::LogError("cfg:" + mFilePath.value_or("") +
                                         " has contains the same key,key:" + key);
                    continue;
                }
                m_items.emplace(key, std::move(row));
            }
        } catch (const std::exception& e) {
            // A number out of range (or any other fault of a row) stops the
            // table here rather than the whole start.
            GameLogger::LogError(XmlCfgUtil::RowErrorText(mFilePath.value_or(""), rowNumber, e.what()));
            return false;
        }
        if (errors.empty() && !rows.empty()) return true;
        if (errors.empty()) {
            const std::string& base = doc->BaseUri();
            auto slash = base.find_last_of('/');
            engine::Console::LogError("Cannot find Elements item, file name = " +
                                      (slash == std::string::npos ? base : base.substr(slash + 1)));
            return false;
        }
        engine::Console::LogError("InitFile error " + errors);
        return false;
    }

    // The row of that key, or nothing.
    T* GetItem(const std::string& key) {
        auto* p = m_items.find(key);
        return p ? p->get() : nullptr;
    }
    const T* GetItem(const std::string& key) const {
        auto* p = m_items.find(key);
        return p ? p->get() : nullptr;
    }

    ItemMap& GetAllItems() { return m_items; }
    const ItemMap& GetAllItems() const { return m_items; }

    // The table name given at construction; nothing for a table built from a document.
    std::optional<std::string> mFilePath;

private:
    // Every `item` element under the node, at any depth, in document order.
    static void CollectItems(pugi::xml_node root, std::vector<pugi::xml_node>& out) {
        pugi::xml_node n = root.first_child();
        while (n) {
            if (n.type() == pugi::node_element && std::string_view(n.name()) == "item") out.push_back(n);
            if (n.first_child()) {
                n = n.first_child();
                continue;
            }
            while (n && n != root && !n.next_sibling()) n = n.parent();
            n = (n && n != root) ? n.next_sibling() : pugi::xml_node();
        }
    }

    ItemMap m_items;
};

}  // namespace client
