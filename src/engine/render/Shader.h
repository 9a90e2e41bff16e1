#pragma once

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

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
    // {"name": text, "renderQueue": number (default 2000), "tags": {text:
    // text}, "blit": a pixel program}. On a file that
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

    // Tags ("RenderType", "FlowTag"): empty for a tag the shader lacks.
    std::string GetTag(std::string_view tag) const;
    void SetTag(std::string tag, std::string value) { tags_[std::move(tag)] = std::move(value); }
    // Whether the device runs it (every shader here unless a test says not).
    bool isSupported = true;

    // What a copy through a material of this shader does to each pixel
    // (Graphics::Blit); a shader list names one as "blit": "grayscale".
    enum class BlitProgram { Copy, Grayscale };
    BlitProgram blitProgram = BlitProgram::Copy;

    // The values every shader reads. Each set is counted per name, so that
    // a test can tell a value sent every frame from one sent once; a value
    // never set reads as zero (a null texture).
    static void SetGlobalFloat(std::string_view name, float v);
    static void SetGlobalVector(std::string_view name, const Vector4& v);
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& m);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Object> texture);
    static float GetGlobalFloat(std::string_view name);
    static Vector4 GetGlobalVector(std::string_view name);
    static Matrix4x4 GetGlobalMatrix(std::string_view name);
    static std::shared_ptr<Object> GetGlobalTexture(std::string_view name);
    static int GlobalSetCount(std::string_view name);
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    // Prepares every known shader so none is prepared during play; counted.
    static void WarmupAll();
    static int warmupCount();
    // Forgets the global values, keywords and counts (tests).
    static void ClearGlobals();

private:
    std::string name_;
    int renderQueue_;
    int maximumLOD_ = INT_MAX;
    std::map<std::string, std::string, std::less<>> tags_;
};

}  // namespace engine
