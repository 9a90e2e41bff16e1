#pragma once

#include <map>
#include <string>

#include "foundation/config/XmlCfgUtil.h"

namespace cfgtest {

// Serves configuration tables from memory while alive, as the bundle
// manager does from the configuration bundles.
class ScopedTables {
public:
    ScopedTables() {
        client::XmlCfgUtil::SetTableTextProvider([this](bool essential, const std::string& name) {
            auto& m = essential ? essential_ : unessential_;
            auto it = m.find(name);
            return it == m.end() ? std::optional<std::string>() : std::optional<std::string>(it->second);
        });
    }
    ~ScopedTables() { client::XmlCfgUtil::SetTableTextProvider(nullptr); }
    ScopedTables(const ScopedTables&) = delete;
    ScopedTables& operator=(const ScopedTables&) = delete;

    void Essential(const std::string& name, const std::string& text) { essential_[name] = text; }
    void Unessential(const std::string& name, const std::string& text) { unessential_[name] = text; }
    // The sample table of that name (resources/sample/config/essentialconfig).
    void EssentialFromSample(const std::string& name);

private:
    std::map<std::string, std::string> essential_;
    std::map<std::string, std::string> unessential_;
};

// resources/sample/config/<folder>/<name>.xml of the source tree.
std::string SamplePath(const std::string& folder, const std::string& name);
std::string ReadText(const std::string& path);

}  // namespace cfgtest
