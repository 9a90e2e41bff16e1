#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view FileNameOf(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view StemOf(std::string_view fileName) {
    size_t dot = fileName.find_last_of('.');
    return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

}  // namespace

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Any:
            return "Any";
        case AssetKind::Text:
            return "Text";
        case AssetKind::Template:
            return "Template";
        case AssetKind::AudioClip:
            return "AudioClip";
        case AssetKind::Material:
            return "Material";
        case AssetKind::AnimationClip:
            return "AnimationClip";
        case AssetKind::Texture:
            return "Texture";
    }
    return "?";
}

Asset::Asset(std::string path, AssetKind kind, Bytes bytes)
    : path_(std::move(path)), name_(FileNameOf(path_)), kind_(kind), bytes_(std::move(bytes)) {}

// The open archive, and the bytes it reads from when opened from memory
// (libzip reads them in place, so they must outlive the archive).
struct AssetBundle::Archive {
    zip_t* zip = nullptr;
    Bytes bytes;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

SceneObject* TemplateAsset::Instantiate(SceneObject* parent) const {
    return template_->Instantiate(parent);
}

AssetBundle::AssetBundle() = default;
AssetBundle::~AssetBundle() = default;

AssetKind AssetBundle::KindOfPath(std::string_view path) {
    std::string name = Lower(FileNameOf(path));
    auto ends = [&](std::string_view suffix) {
        return name.size() >= suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (ends(".prefab")) return AssetKind::Template;
    if (ends(".wav") || ends(".ogg") || ends(".mp3")) return AssetKind::AudioClip;
    if (ends(".mat")) return AssetKind::Material;
    if (ends(".anim")) return AssetKind::AnimationClip;
    if (ends(".png") || ends(".jpg") || ends(".jpeg")) return AssetKind::Texture;
    return AssetKind::Text;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::unique_ptr<Archive> archive, std::string name,
                                               std::string* error) {
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->name_ = std::move(name);
    zip_int64_t n = zip_get_num_entries(archive->zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* entry = zip_get_name(archive->zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!entry) continue;
        std::string path(entry);
        if (path.empty() || path.back() == '/') continue;  // folders
        bundle->paths_.push_back(std::move(path));
        bundle->indices_.push_back(static_cast<int>(i));
    }
    bundle->archive_ = std::move(archive);
    (void)error;
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AssetBundle> {
        std::string text = "AssetBundle.LoadFromFile failed: " + path + ": " + why;
        Console::LogError(text);
        if (error) *error = why;
        return nullptr;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return fail("no such file");
    // Read into memory: the archive then never depends on the file staying in place.
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be read");
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return fail("read error");
    std::string why;
    auto bundle = LoadFromMemory(std::move(bytes), &why);
    if (!bundle) return fail(why);
    bundle->name_ = std::string(FileNameOf(path));
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(Bytes bytes, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AssetBundle> {
        if (error) *error = why;
        return nullptr;
    };
    if (bytes.empty()) return fail("empty data");
    auto archive = std::make_unique<Archive>();
    archive->bytes = std::move(bytes);
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &zerr);
    if (!src) {
        std::string why = zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return fail(why);
    }
    archive->zip = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!archive->zip) {
        std::string why = "not a bundle (" + std::string(zip_error_strerror(&zerr)) + ")";
        zip_error_fini(&zerr);
        zip_source_free(src);
        return fail(why);
    }
    zip_error_fini(&zerr);
    return Open(std::move(archive), "", error);
}

int AssetBundle::FindEntry(std::string_view name) const {
    if (name.empty()) return -1;
    for (size_t i = 0; i < paths_.size(); ++i)
        if (paths_[i] == name) return static_cast<int>(i);
    for (size_t i = 0; i < paths_.size(); ++i) {
        std::string_view file = FileNameOf(paths_[i]);
        if (file == name || StemOf(file) == name) return static_cast<int>(i);
    }
    for (size_t i = 0; i < paths_.size(); ++i) {
        std::string_view file = FileNameOf(paths_[i]);
        if (IEquals(paths_[i], name) || IEquals(file, name) || IEquals(StemOf(file), name))
            return static_cast<int>(i);
    }
    return -1;
}

bool AssetBundle::Contains(std::string_view name) const {
    return FindEntry(name) >= 0;
}

std::shared_ptr<const Bytes> AssetBundle::ReadEntry(std::string_view name) {
    if (!archive_) return nullptr;
    int i = FindEntry(name);
    if (i < 0) return nullptr;
    zip_uint64_t index = static_cast<zip_uint64_t>(indices_[i]);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive_->zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        Console::LogError("AssetBundle: cannot read entry " + paths_[i] + " of " + ToString());
        return nullptr;
    }
    const std::string what = "AssetBundle: entry " + paths_[i] + " of " + ToString();
    if (st.size > kMaxEntryBytes) {
        Console::LogError(what + " declares " + std::to_string(st.size) + " bytes, more than the limit of " +
                          std::to_string(kMaxEntryBytes));
        return nullptr;
    }
    zip_file_t* f = zip_fopen_index(archive_->zip, index, 0);
    if (!f) {
        Console::LogError("AssetBundle: cannot open entry " + paths_[i] + " of " + ToString() + ": " +
                          zip_strerror(archive_->zip));
        return nullptr;
    }
    auto out = std::make_shared<Bytes>();
    out->reserve(static_cast<size_t>(st.size));
    std::uint8_t buf[16384];
    while (true) {
        zip_int64_t got = zip_fread(f, buf, sizeof buf);
        if (got > 0 && out->size() + static_cast<zip_uint64_t>(got) > st.size) {
            Console::LogError(what + " holds more than the " + std::to_string(st.size) +
                              " bytes it declares");
            zip_fclose(f);
            return nullptr;
        }
        if (got < 0) {
            Console::LogError("AssetBundle: damaged entry " + paths_[i] + " of " + ToString() + ": " +
                              zip_file_strerror(f));
            zip_fclose(f);
            return nullptr;
        }
        if (got == 0) break;
        out->insert(out->end(), buf, buf + got);
    }
    zip_fclose(f);
    if (out->size() != st.size) {
        Console::LogError(what + " holds " + std::to_string(out->size()) + " bytes, not the " +
                          std::to_string(st.size) + " it declares");
        return nullptr;
    }
    return out;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name, AssetKind kind) {
    int i = FindEntry(name);
    if (i < 0) return nullptr;
    AssetKind entryKind = KindOfPath(paths_[i]);
    if (kind != AssetKind::Any && kind != entryKind) return nullptr;
    if (auto it = loaded_.find(i); it != loaded_.end()) return it->second;
    auto bytes = ReadEntry(paths_[i]);
    if (!bytes) return nullptr;
    std::shared_ptr<Asset> asset;
    if (entryKind == AssetKind::Text) {
        asset = std::make_shared<TextAsset>(paths_[i], *bytes);
    } else if (entryKind == AssetKind::Template) {
        std::string stem(StemOf(FileNameOf(paths_[i])));
        try {
            auto tmpl = Template::Parse(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), stem);
            asset = std::make_shared<TemplateAsset>(paths_[i], *bytes, std::move(tmpl));
        } catch (const std::exception& e) {
            // Not remembered: the entry stays readable as bytes.
            Console::LogError("AssetBundle: template " + paths_[i] + " of " + ToString() +
                              " is broken: " + e.what());
            return nullptr;
        }
    } else if (entryKind == AssetKind::AudioClip) {
        try {
            asset = AudioClip::Load(paths_[i], *bytes);
        } catch (const AudioClipError& e) {
            Console::LogError("AssetBundle: " + std::string(e.what()) + " (in " + ToString() + ")");
            return nullptr;
        }
    } else {
        asset = std::make_shared<Asset>(paths_[i], entryKind, *bytes);
    }
    loaded_[i] = asset;
    return asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects)
        for (auto& [index, asset] : loaded_)
            if (asset) asset->MarkUnloaded();
    loaded_.clear();
    archive_.reset();
    paths_.clear();
    indices_.clear();
}

}  // namespace engine
