/*
 * Holds two process-wide tables: shaders by name, with the global level of detail, and property
 * names by id. Add fills the first and Find reads it; AddFromFile checks a whole JSON list before
 * it passes anything to Add. Clear empties the shader table only, so ids already given out keep
 * their meaning.
 */
#include "engine/render/Shader.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/runtime/JsonReader.h"

namespace engine {

namespace {
struct Store {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> byName;
    int globalLod = INT_MAX;
};
// Built on first use, so a static initialiser elsewhere may add or find shaders whatever the order
// of initialisation.
Store& S() {
    static Store s;
    return s;
}
}  // namespace

std::shared_ptr<Shader> Shader::Add(std::string name, int renderQueue) {
    auto shader = std::make_shared<Shader>(name, renderQueue);
    // Replacing an entry changes only what Find returns; holders of the old shader keep it alive
    // and unchanged. The name is moved only here, after the shader took its copy.
    S().byName[std::move(name)] = shader;
    return shader;
}

bool Shader::AddFromFile(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::ifstream in(path);
    if (!in) return fail("cannot open " + path);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json list = JsonReader::Parse(text.str(), path);
    if (list.is_discarded() || !list.is_array()) return fail(path + " is not a JSON array");
    struct Entry {
        std::string name;
        int queue;
        nlohmann::json tags;
        BlitProgram blit;
    };
    // Entries wait here until the list has passed every check, so that a bad last entry leaves the
    // table untouched.
    std::vector<Entry> found;
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty())
            return fail(path + ": an entry has no name");
        // value() returns a temporary, kept alive by the const reference. The default applies only
        // to a missing key: a queue written as 2000.0 is a float and is refused below.
        const auto& queue = entry.value("renderQueue", nlohmann::json(2000));
        if (!queue.is_number_integer())
            return fail(path + ": the render queue of " + entry["name"].dump() + " is not a whole number");
        const auto& tags = entry.value("tags", nlohmann::json::object());
        if (!tags.is_object())
            return fail(path + ": the tags of " + entry["name"].dump() + " are not an object");
        for (const auto& [tag, value] : tags.items())
            if (!value.is_string())
                return fail(path + ": the tag " + tag + " of " + entry["name"].dump() + " is not a text");
        BlitProgram blit = BlitProgram::Copy;
        if (entry.contains("blit")) {
            const auto& b = entry["blit"];
            // A blit that is not a string equals neither word and is refused as well.
            if (b == "grayscale")
                blit = BlitProgram::Grayscale;
            else if (b != "copy")
                return fail(path + ": the blit of " + entry["name"].dump() +
                            " is not \"copy\" or \"grayscale\"");
        }
        found.push_back({entry["name"].get<std::string>(), queue.get<int>(), tags, blit});
    }
    // A name listed twice is no error: the later entry replaces the earlier.
    for (auto& f : found) {
        auto shader = Add(std::move(f.name), f.queue);
        for (const auto& [tag, value] : f.tags.items()) shader->SetTag(tag, value.get<std::string>());
        shader->blitProgram = f.blit;
    }
    return true;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto it = S().byName.find(name);
    return it == S().byName.end() ? nullptr : it->second;
}

void Shader::Clear() {
    S().byName.clear();
    S().globalLod = INT_MAX;
}

int Shader::globalMaximumLOD() {
    return S().globalLod;
}

void Shader::SetGlobalMaximumLOD(int lod) {
    S().globalLod = lod;
}

namespace {
struct PropertyIds {
    std::map<std::string, int, std::less<>> byName;
    std::vector<std::string> names;
};
PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyIds& ids = Ids();
    if (auto it = ids.byName.find(name); it != ids.byName.end()) return it->second;
    // An id is the name's index, so the first name gets 0 and the next new one 1. Both tables must
    // grow together, and removing a name would shift the ids after it.
    int id = static_cast<int>(ids.names.size());
    ids.names.emplace_back(name);
    ids.byName.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string kNone;
    const PropertyIds& ids = Ids();
    if (id < 0 || static_cast<size_t>(id) >= ids.names.size()) return kNone;
    // The reference points into a vector that grows with new names; copy the text to keep it
    // across PropertyToID calls.
    return ids.names[static_cast<size_t>(id)];
}

}  // namespace engine
