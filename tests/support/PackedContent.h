#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/runtime/Bytes.h"
#include "support/TempDir.h"

namespace testsupport {

// Small game content for one test, as the client reads it: files under
// res/<bundle>/ packed into a streaming-assets folder with test keys (the
// pack library, as the pack tool does), configuration tables served from
// memory, the resource table loaded. The bundle manager, the resource
// manager, the table source, the preferences and the application folders
// are put back afterwards.
class PackedContent {
public:
    PackedContent();
    ~PackedContent();
    PackedContent(const PackedContent&) = delete;
    PackedContent& operator=(const PackedContent&) = delete;

    // A configuration table ("resources", "audioConfig", ...) by name.
    void Table(const std::string& name, const std::string& xml) { tables_[name] = xml; }
    // A file of the source tree ("res/audio/tick.wav").
    void File(const std::string& rel, const std::string& content);
    void File(const std::string& rel, const engine::Bytes& content);
    // Packs the files and loads the resource table.
    void Pack();

    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    std::map<std::string, std::string> tables_;
};

}  // namespace testsupport
