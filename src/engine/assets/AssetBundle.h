#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/runtime/Bytes.h"

namespace engine {

class SceneObject;
class Template;

// What a bundle entry holds, by its file suffix (see AssetBundle::KindOfPath).
enum class AssetKind {
    Any,            // whatever the entry holds
    Text,           // any suffix not listed below (.txt, .xml, .bytes, .json, .lua, ...)
    Template,       // ".prefab": an object template (JSON template format)
    AudioClip,      // ".wav", ".ogg", ".mp3" (engine/audio reads WAV and Ogg Vorbis)
    Material,       // ".mat"
    AnimationClip,  // ".anim"
    Texture,        // ".png", ".jpg", ".jpeg"
};

const char* AssetKindName(AssetKind kind);

// An asset read from a bundle: its name (the entry's file name), its path
// inside the bundle, its kind and its raw bytes.
class Asset : public Object {
public:
    Asset(std::string path, AssetKind kind, Bytes bytes);
    std::string ToString() const override { return name_; }

    // File name with extension ("logoPanel.prefab"); audio clips give it
    // without the extension.
    virtual const std::string& name() const { return name_; }
    // Path inside the bundle ("Standalone/logoPanel.prefab").
    const std::string& path() const { return path_; }
    AssetKind kind() const { return kind_; }
    const Bytes& bytes() const { return bytes_; }
    // The asset is gone (its bundle was unloaded with its loaded assets):
    // handles to it read as destroyed.
    void MarkUnloaded() { MarkDead(); }

private:
    std::string path_;
    std::string name_;
    AssetKind kind_;
    Bytes bytes_;
};

// A text asset: the entry's bytes, also as UTF-8 text.
class TextAsset : public Asset {
public:
    TextAsset(std::string path, Bytes bytes) : Asset(std::move(path), AssetKind::Text, std::move(bytes)) {}
    std::string text() const { return std::string(bytes().begin(), bytes().end()); }
};

// An object template entry (".prefab"): parsed and checked when loaded.
class TemplateAsset : public Asset {
public:
    TemplateAsset(std::string path, Bytes bytes, std::shared_ptr<const Template> tmpl)
        : Asset(std::move(path), AssetKind::Template, std::move(bytes)), template_(std::move(tmpl)) {}
    const Template& GetTemplate() const { return *template_; }
    const std::shared_ptr<const Template>& templatePtr() const { return template_; }
    // A new object tree of the template (see Template::Instantiate).
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

private:
    std::shared_ptr<const Template> template_;
};

// Failure to open a bundle: not a zip archive, damaged, unreadable.
class AssetBundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A zip archive of assets, opened from a file or from bytes. Assets are
// found by their path inside the archive or by their file name, with or
// without the extension; each entry is read once and then shared.
// Main thread only.
class AssetBundle : public Object {
public:
    // The largest entry read. Bundles come from the network, and a small
    // compressed entry can expand to gigabytes: an entry that declares more
    // is refused before reading, and one that holds more than it declares
    // is refused once it passes its declaration.
    static constexpr std::uint64_t kMaxEntryBytes = std::uint64_t{64} << 20;

    ~AssetBundle() override;

    // None when the file is missing or is not a bundle; the reason goes to
    // the engine console and, when asked, to *error.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromMemory(Bytes bytes, std::string* error = nullptr);

    // The kind of an entry path by its suffix (case ignored).
    static AssetKind KindOfPath(std::string_view path);

    // The file name it was opened from, or "" for bytes.
    const std::string& name() const { return name_; }
    std::string ToString() const override { return name_.empty() ? "AssetBundle" : name_; }

    // Entry paths in archive order (folders left out).
    const std::vector<std::string>& GetAllAssetNames() const { return paths_; }
    bool Contains(std::string_view name) const;
    // The asset named `name` (an entry path, or a file name with or without
    // its extension; exact case first, then case ignored) of the wanted
    // kind; none when there is no such entry or it holds another kind.
    // A template entry that does not parse gives none (logged).
    std::shared_ptr<Asset> LoadAsset(std::string_view name, AssetKind kind = AssetKind::Any);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name, AssetKind kind = AssetKind::Any) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, kind));
    }
    // The raw bytes of an entry, or none (logged) when it cannot be read, is
    // damaged, is larger than kMaxEntryBytes or its size differs from what
    // it declares.
    std::shared_ptr<const Bytes> ReadEntry(std::string_view name);

    // Drops the cached assets and the archive. Assets already handed out
    // stay valid, unless `unloadAllLoadedObjects` is set: then every asset
    // loaded from the bundle goes with it.
    void Unload(bool unloadAllLoadedObjects = false);
    bool IsUnloaded() const { return !archive_; }

private:
    struct Archive;
    AssetBundle();
    static std::shared_ptr<AssetBundle> Open(std::unique_ptr<Archive> archive, std::string name,
                                             std::string* error);
    int FindEntry(std::string_view name) const;

    std::string name_;
    std::unique_ptr<Archive> archive_;
    std::vector<std::string> paths_;
    std::vector<int> indices_;  // zip index of each path
    std::map<int, std::shared_ptr<Asset>> loaded_;
};

}  // namespace engine
