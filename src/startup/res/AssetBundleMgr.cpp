#include "startup/res/AssetBundleMgr.h"

namespace client {

const std::vector<std::string> AssetBundleMgr::s_preloadAssets = {
    "UIPrefab/ClassicRoom/classic_room_list.prefab"};

AssetBundleMgr::AssetBundleMgr() = default;

AssetBundleMgr& AssetBundleMgr::instance() {
    static AssetBundleMgr mgr;
    return mgr;
}

std::string AssetBundleMgr::GetStreamFileName(const std::string& logicalName) {
    return logicalName;
}
std::string AssetBundleMgr::GetTurnBundleNameRelative(const std::string& logicalPath) {
    return logicalPath;
}
std::string AssetBundleMgr::GetTurnBundleNameOnly(const std::string& bareName) {
    return bareName;
}
bool AssetBundleMgr::IsTurnBundleName() {
    return true;
}
bool AssetBundleMgr::IsResEncrypt() {
    return true;
}
bool AssetBundleMgr::IsBaseMoreExtEncrypt() {
    return false;
}
std::string AssetBundleMgr::GetExternalUrl(const std::string& relativePath) {
    return relativePath;
}
std::string AssetBundleMgr::GetInternalUrl(const std::string& relativePath) {
    return relativePath;
}

AssetBundleMgr::BundlePtr AssetBundleMgr::LoadAssetBundle(const std::string&, bool) {
    return nullptr;
}
AssetBundleMgr::AssetPtr AssetBundleMgr::LoadAssetFromAssetBundle(const std::string&) {
    return nullptr;
}
AssetBundleMgr::AssetPtr AssetBundleMgr::LoadAsset(const std::string&, const std::string&, bool) {
    return nullptr;
}

void AssetBundleMgr::PreLoadAssetBundlePart1(std::function<void()> done) {
    if (done) done();
}
void AssetBundleMgr::PreLoadAssetBundlePart2(std::function<void()> done) {
    if (done) done();
}
void AssetBundleMgr::PreLoadAssetBundlePart3(std::function<void()> done) {
    if (done) done();
}
void AssetBundleMgr::PreLoadAssetBundlePart4(std::function<void()> done) {
    if (done) done();
}
void AssetBundleMgr::DestroyLoader() {}

}  // namespace client
