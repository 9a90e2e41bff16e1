/*
 * Turns the manifest text into typed fields and package records, then picks which records to
 * download. Initialize calls Parse, which clears the old fields and answers with a ManifestResult.
 * A fault of the whole manifest is thrown or returned and ends as Broken, while one bad package is
 * logged and left out. SelectForDownload works on such records later and keeps its choice in
 * downloadList_ and totalSize_; the chosen entries are shared pointers to the same records, not
 * copies.
 */
#include "update/UpdateData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/runtime/JsonReader.h"
#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"
#include "update/UpdateFileUtil.h"

namespace client {

namespace {

using Json = nlohmann::json;

// Has no default branch on purpose of the cast in Parse, which lets numbers outside the
// enumeration through: 7 comes out as "7", and LocalName then gives "7_" + md5 + ".zip".
std::string TypeMemberName(PackageType type) {
    switch (type) {
        case PackageType::None:
            return "None";
        case PackageType::Res:
            return "Res";
        case PackageType::Full:
            return "Full";
        case PackageType::Ext:
            return "Ext";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// A value as the log may show it: short, one line.
std::string Shown(const Json& v) {
    std::string s = v.is_string() ? v.get<std::string>() : v.dump();
    if (s.size() > 64) s = s.substr(0, 64) + "...";
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return s;
}

// from_chars takes neither leading blanks nor a plus sign, and p must reach the end of the text:
// "2" gives 2 and "-1" gives -1, while "+2", "2x" and "2147483648" throw. Initialize turns the
// throw into Broken.
std::int32_t DecimalInt(const std::string& text, const char* key) {
    std::int32_t n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size())
        throw Error(std::string(key) + " is not a decimal integer: " + text.substr(0, 64));
    return n;
}

// The md5 becomes part of a file name in LocalName, so the digit check also keeps path separators
// out of that name.
bool IsMd5(const std::string& s) {
    return s.size() == 32 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

bool IsWebUrl(const std::string& s) {
    const std::string head = Lower(s.substr(0, 8));
    if (head.rfind("http://", 0) != 0 && head.rfind("https://", 0) != 0) return false;
    const size_t scheme = head[4] == 's' ? 8 : 7;
    if (s.size() <= scheme || s.size() > UpdateData::kMaxUrlLength) return false;
    return std::none_of(s.begin(), s.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

// One package object to a record; none, after an error naming the field,
// when it cannot be used.
std::shared_ptr<PackageInfo> ParsePackage(const Json& obj, size_t index, PackageType type) {
    std::string missing;
    // Must come before the lookups below: operator[] on a const JSON object is undefined for a
    // missing key. It also refuses a value that is not an object.
    if (!UpdateFileUtil::CheckKeys(obj, {"url", "md5"}, missing)) {
        GameLogger::LogError("not contain key, " + missing);
        return nullptr;
    }
    const std::string which = "package " + std::to_string(index) + " skipped: ";
    const Json& url = obj["url"];
    if (!url.is_string() || !IsWebUrl(url.get<std::string>())) {
        GameLogger::LogError(which + "url is not an http(s) address: " + Shown(url));
        return nullptr;
    }
    const Json& md5 = obj["md5"];
    if (!md5.is_string() || !IsMd5(md5.get<std::string>())) {
        GameLogger::LogError(which + "md5 is not 32 hexadecimal digits: " + Shown(md5));
        return nullptr;
    }
    // The size is optional: without one the package stays usable and adds 0 to the download total.
    // A size that is present but unusable drops the package.
    std::int32_t size = 0;
    if (auto it = obj.find("size"); it != obj.end()) {
        const auto listed = engine::JsonReader::ToInteger<std::int32_t>(*it);
        if (!listed || *listed < 0) {
            GameLogger::LogError(which + "size is not a non-negative integer: " + Shown(*it));
            return nullptr;
        }
        size = *listed;
    }
    const std::string m = md5.get<std::string>();
    return std::make_shared<PackageInfo>(url.get<std::string>(), m, UpdateData::LocalName(type, m), size);
}

}  // namespace

std::string UpdateData::LocalName(PackageType type, const std::string& md5) {
    if (type == PackageType::Full) return "Brinx3d.apk";
    return Lower(TypeMemberName(type)) + "_" + md5 + ".zip";
}

bool UpdateData::Initialize(const std::string& manifest, const std::string& unused,
                            const std::optional<std::string>& updateText) {
    (void)unused;
    // Stored before parsing, so the text is there even when the manifest turns out broken.
    updateText_ = updateText;
    try {
        result_ = Parse(manifest);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("UpdateData.Initialize error, exp: ") + e.what());
        result_ = ManifestResult::Broken;
    }
    // Packages may have been added before a later one threw; after this line a result other than
    // Ready has none.
    if (result_ != ManifestResult::Ready) packages_.clear();
    return result_ == ManifestResult::Ready;
}

ManifestResult UpdateData::Parse(const std::string& text) {
    updateType_ = UpdateType::DontNeed;
    packageType_ = PackageType::None;
    newestVersion_ = "1.0.0.0";
    signature_.clear();
    packages_.clear();
    downloadList_.clear();
    if (text.empty()) return ManifestResult::NothingToUpdate;
    // Tested before the parser sees the text. Exactly 1048576 bytes still pass.
    if (text.size() > kMaxManifestBytes)
        throw Error("the manifest has " + std::to_string(text.size()) + " bytes, more than " +
                    std::to_string(kMaxManifestBytes));

    std::string why;
    const Json j = engine::JsonReader::Parse(text, "UpdateData", &why, kMaxDepth);
    if (j.is_discarded()) throw Error("the manifest is no JSON: " + why);
    std::string missing;
    if (!UpdateFileUtil::CheckKeys(j, {"update_type"}, missing)) {
        GameLogger::LogError("not contain key, " + missing);
        // "{}" means nothing to update, but "[]" or an object with other keys is Broken. The
        // missing key is logged in both cases.
        return j.is_object() && j.empty() ? ManifestResult::NothingToUpdate : ManifestResult::Broken;
    }
    const Json& type = j["update_type"];
    const auto typeNumber = engine::JsonReader::ToInteger<std::int32_t>(type);
    if (!typeNumber) throw Error("update_type is not a 32-bit integer: " + Shown(type));
    updateType_ = static_cast<UpdateType>(*typeNumber);
    if (updateType_ == UpdateType::DontNeed) {
        GameLogger::Log("dont need update.");
        return ManifestResult::NothingToUpdate;
    }
    if (!UpdateFileUtil::CheckKeys(j, {"package_type", "package_infos"}, missing)) {
        GameLogger::LogError("not contain key, " + missing);
        return ManifestResult::Broken;
    }
    // Accepts null, a number or a decimal string: 2 and "2" both give Full, null gives None, and
    // "full" throws.
    const Json& pt = j["package_type"];
    if (pt.is_null())
        packageType_ = PackageType::None;
    else if (const auto n = engine::JsonReader::ToInteger<std::int32_t>(pt))
        packageType_ = static_cast<PackageType>(*n);
    else if (pt.is_string())
        packageType_ = static_cast<PackageType>(DecimalInt(pt.get<std::string>(), "package_type"));
    else
        throw Error("package_type is not a decimal integer: " + Shown(pt));
    newestVersion_.clear();
    if (auto it = j.find("newest_version"); it != j.end() && !it->is_null())
        newestVersion_ = it->is_string() ? it->get<std::string>() : it->dump();

    if (auto it = j.find("signature"); it != j.end() && it->is_string()) signature_ = it->get<std::string>();

    const Json& infos = j["package_infos"];
    // A single object counts as a list of one, with index 0 in the log.
    if (infos.is_object()) {
        if (auto p = ParsePackage(infos, 0, packageType_)) packages_.push_back(std::move(p));
    } else if (infos.is_array()) {
        // Too many packages refuse the whole manifest instead of cutting the list: 1024 pass, 1025
        // throw.
        if (infos.size() > kMaxPackages)
            throw Error("the manifest lists " + std::to_string(infos.size()) + " packages, more than " +
                        std::to_string(kMaxPackages));
        for (size_t i = 0; i < infos.size(); ++i)
            if (auto p = ParsePackage(infos[i], i, packageType_)) packages_.push_back(std::move(p));
    } else {
        GameLogger::LogError(" client error in parse update data!!");
    }
    // One usable package is enough: of three with a bad second, two remain and the result is
    // Ready. A full update on the iPhone is Ready even with no package, so callers cannot take
    // packages() to be filled; GetApkPath then gives an empty string.
    if (!packages_.empty() ||
        (packageType_ == PackageType::Full && engine::Application::platform() == "IPhonePlayer"))
        return ManifestResult::Ready;
    GameLogger::LogError("update info == empty.");
    return ManifestResult::Broken;
}

std::string UpdateData::GetApkPath() const {
    if (packageType_ != PackageType::Full || packages_.empty()) return {};
    return packages_.front()->fullPath();
}

bool UpdateData::AllVerified() const {
    // std::all_of is true for an empty range, hence the separate test.
    if (packages_.empty()) return false;
    return std::all_of(packages_.begin(), packages_.end(), [](const auto& p) { return p->verified(); });
}

const UpdateData::Packages& UpdateData::SelectForDownload(const Packages& packages, bool force) {
    // Collected apart and moved in at the end, because a caller may pass downloadList() itself and
    // changing that list during the loop would invalidate the iteration.
    Packages selected;
    if (packages.empty()) {
        GameLogger::LogError("list == null");
        downloadList_.clear();
        return downloadList_;
    }
    // Summed in 64 bits: two packages of 1500000000 bytes already exceed a 32-bit integer. With
    // sizes 10, 20 and 30 and the second verified, the total is 40, or 60 with force.
    std::int64_t total = 0;
    for (const auto& p : packages) {
        if (!force && p->verified()) continue;
        total += p->size();
        selected.push_back(p);
    }
    totalSize_ = total;
    downloadList_ = std::move(selected);
    return downloadList_;
}

}  // namespace client
