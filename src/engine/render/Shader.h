#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A shader as state: its name, the render queue its materials default to
// and its level of detail. Shaders are known by name once added (the
// built-in resources or a test add them); Find looks them up.
class Shader {
public:
    Shader(std::string name, int renderQueue) : name_(std::move(name)), renderQueue_(renderQueue) {}

    const std::string& name() const { return name_; }
    int renderQueue() const { return renderQueue_; }
    int maximumLOD() const { return maximumLOD_; }
    void SetMaximumLOD(int lod) { maximumLOD_ = lod; }

    // Adds (or replaces) the shader of that name; 2000 is the opaque queue.
    static std::shared_ptr<Shader> Add(std::string name, int renderQueue = 2000);
    // Adds the shaders a list file names: a JSON array of
    // {"name": text, "renderQueue": number (default 2000)}. On a file that
    // cannot be read or parsed, or an entry without a name, adds nothing,
    // sets *error and returns false.
    static bool AddFromFile(const std::string& path, std::string* error);
    // The shader of that name, or null.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Forgets every shader and resets the global level of detail (tests).
    static void Clear();

    // The process-wide id of a material property name, the same for every
    // call with that name; materials take ids in place of names.
    static int PropertyToID(std::string_view name);
    // The name of an id, or the empty text for one never given out.
    static const std::string& PropertyName(int id);

    // The level of detail every shader is limited to.
    static int globalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);

private:
    std::string name_;
    int renderQueue_;
    int maximumLOD_ = INT_MAX;
};

}  // namespace engine
