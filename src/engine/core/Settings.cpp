/*
 * Holds one JSON tree for the process and reads or changes single values in it by dotted path.
 * Load parses and checks a file before handing the tree to Set, which swaps it in. The typed
 * getters lock the mutex, walk the tree with Find and copy the value out, giving the fallback when
 * the path is absent or the type does not fit.
 */
#include "engine/core/Settings.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/runtime/JsonReader.h"

namespace engine {

namespace {

nlohmann::json& RootRef() {
    static nlohmann::json root = nlohmann::json::object();
    return root;
}

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

// The caller must hold Mutex(), since the result points into the shared tree. "bundle.password"
// steps from the root to "bundle", then to "password". An empty path yields no parts and returns
// the root itself. Arrays are not entered, so a path that goes on past one gives null.
const nlohmann::json* Find(const std::string& path) {
    const nlohmann::json* node = &RootRef();
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '.')) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

}  // namespace

bool Settings::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    // The texts name the fault only: the caller names the file.
    if (!in) {
        if (error) *error = "it cannot be opened";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why;
    auto parsed = engine::JsonReader::Parse(ss.str(), "Settings: " + path, &why);
    if (parsed.is_discarded()) {
        // "[json.exception.parse_error.101] parse error at line 3, ..." without its tag.
        if (auto tag = why.find("] "); why.rfind("[json.exception", 0) == 0 && tag != std::string::npos)
            why = why.substr(tag + 2);
        if (error) *error = "it is not valid JSON: " + why;
        return false;
    }
    if (!parsed.is_object()) {
        if (error) *error = "it holds no JSON object";
        return false;
    }
    // Set takes the mutex itself and the mutex is not recursive, so Load must not hold it here.
    Set(std::move(parsed));
    return true;
}

void Settings::Set(nlohmann::json root) {
    std::lock_guard lock(Mutex());
    RootRef() = std::move(root);
}

const nlohmann::json& Settings::Root() {
    return RootRef();
}

bool Settings::Has(const std::string& path) {
    std::lock_guard lock(Mutex());
    return Find(path) != nullptr;
}

std::optional<std::string> Settings::GetString(const std::string& path) {
    std::lock_guard lock(Mutex());
    auto* n = Find(path);
    if (!n || !n->is_string()) return std::nullopt;
    return n->get<std::string>();
}

std::string Settings::GetString(const std::string& path, const std::string& fallback) {
    // No lock here: the overload it calls takes it, and locking twice would deadlock.
    return GetString(path).value_or(fallback);
}

long long Settings::GetInt(const std::string& path, long long fallback) {
    std::lock_guard lock(Mutex());
    auto* n = Find(path);
    // A number written as 3.0 is stored as floating point, so it gives the fallback here, while
    // GetNumber accepts both 3 and 3.0.
    return n && n->is_number_integer() ? n->get<long long>() : fallback;
}

double Settings::GetNumber(const std::string& path, double fallback) {
    std::lock_guard lock(Mutex());
    auto* n = Find(path);
    return n && n->is_number() ? n->get<double>() : fallback;
}

bool Settings::GetBool(const std::string& path, bool fallback) {
    std::lock_guard lock(Mutex());
    auto* n = Find(path);
    return n && n->is_boolean() ? n->get<bool>() : fallback;
}

void Settings::SetValue(const std::string& path, nlohmann::json value) {
    std::lock_guard lock(Mutex());
    nlohmann::json* node = &RootRef();
    std::stringstream ss(path);
    std::string part;
    std::vector<std::string> parts;
    while (std::getline(ss, part, '.')) parts.push_back(part);
    // Stops one part early: for "a.b.c" it walks through "a" and "b" and leaves "c" for the final
    // store.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        // Indexing a missing key inserts null, which is then made an object. Any other non-object
        // on the way is replaced as well: with "a" at 5, setting "a.b" loses the 5.
        if (!(*node)[parts[i]].is_object()) (*node)[parts[i]] = nlohmann::json::object();
        node = &(*node)[parts[i]];
    }
    if (!parts.empty()) (*node)[parts.back()] = std::move(value);
}

}  // namespace engine
