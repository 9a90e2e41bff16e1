#pragma once

#include <memory>
#include <string>

namespace engine {
class Asset;
enum class AssetKind;
}  // namespace engine

namespace client {

class ResourceConfigItem;

enum class ResLoadState { Start = 0, Finish = 1 };

// Base of resource loaders. A routine waits on a loader by calling MoveNext
// once per frame until it returns false.
class ResTypeLoader {
public:
    virtual ~ResTypeLoader() = default;

    virtual void Load() {}
    virtual void LoadAsync() {}
    // False: not loading.
    virtual bool UpdateLoading() { return false; }
    virtual const void* Current() const { return nullptr; }
    virtual bool MoveNext() { return true; }
    virtual void Reset() {}
    // True: the loader may be dropped.
    virtual bool Unload(bool force) {
        (void)force;
        return true;
    }

    // The asset kind of a path by its suffix (the bundle manager's rule).
    static engine::AssetKind KindOfPath(const std::string& path);

    std::shared_ptr<engine::Asset> asset;
    ResLoadState state = ResLoadState::Start;
    std::string lowerPath;
    std::string url;
};

// Loads from the engine's built-in resources folder: address "res/" + the
// lower-case path without its extension (the file <data path>/<address>
// with the path's extension). LoadAsync finishes on a later frame; a
// routine waits on it with MoveNext once per frame.
class InternalResLoader : public ResTypeLoader {
public:
    InternalResLoader(const std::string& assetPath, const std::string& address,
                      const ResourceConfigItem* row);

    void Load() override;
    void LoadAsync() override;
    bool UpdateLoading() override;
    bool MoveNext() override;
    bool Unload(bool) override { return true; }

    const ResourceConfigItem* row;

private:
    bool started_ = false;
    int startFrame_ = 0;
};

}  // namespace client
