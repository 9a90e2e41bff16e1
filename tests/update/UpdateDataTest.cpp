#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "update/UpdateData.h"
#include "update/UpdateFileUtil.h"

using client::ManifestResult;
using client::PackageType;
using client::UpdateData;
using client::UpdateFileUtil;
using client::UpdateType;

namespace {
const std::string kMd5 = "0123456789abcdef0123456789abcdef";
const std::string kMd5b = "fedcba9876543210fedcba9876543210";
const std::string kUpper = "0123456789ABCDEF0123456789ABCDEF";

std::string Pkg(const std::string& url, const std::string& md5, const std::string& size = "") {
    return "{\"url\":\"" + url + "\",\"md5\":\"" + md5 + "\"" + (size.empty() ? "" : ",\"size\":" + size) +
           "}";
}
std::string Manifest(const std::string& type, const std::string& packageType, const std::string& infos,
                     const std::string& extra = "") {
    return "{\"update_type\":" + type + ",\"package_type\":" + packageType + ",\"package_infos\":" + infos +
           extra + "}";
}
}  // namespace

// Manifest texts and what they give: the answer, its kind, the packages'
// local names, and the log lines on the way.
TEST(UpdateDataTest, ManifestTexts) {
    struct Case {
        const char* name;
        std::string text;
        ManifestResult result;
        std::vector<std::string> names;
        std::vector<std::string> logs;
        int updateType = -1;
        const char* newest = nullptr;
    };
    const std::string a = Pkg("http://h/a.zip", kMd5, "10"), b = Pkg("https://h/b.zip", kMd5b, "20");
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    const Case cases[] = {
        {"empty text", "", ManifestResult::NothingToUpdate, {}, {}},
        {"empty object", "{}", ManifestResult::NothingToUpdate, {}, {"not contain key, update_type"}},
        {"not JSON", "update!", ManifestResult::Broken, {}, {"UpdateData.Initialize error, exp: "}},
        {"an array", "[1,2]", ManifestResult::Broken, {}, {"not contain key, update_type"}},
        {"nests too deep", deep, ManifestResult::Broken, {}, {"nests deeper than"}},
        {"type 0 with packages",
         Manifest("0", "1", "[" + a + "]"),
         ManifestResult::NothingToUpdate,
         {},
         {"dont need update."}},
        {"type as text",
         Manifest("\"1\"", "1", "[" + a + "]"),
         ManifestResult::Broken,
         {},
         {"update_type is not a 32-bit integer"}},
        {"type only",
         "{\"update_type\":1}",
         ManifestResult::Broken,
         {},
         {"not contain key, package_type, package_infos"}},
        {"no infos",
         "{\"update_type\":1,\"package_type\":1}",
         ManifestResult::Broken,
         {},
         {"not contain key, package_infos"}},
        {"one object", Manifest("1", "1", a), ManifestResult::Ready, {"res_" + kMd5 + ".zip"}, {}, 1, ""},
        {"an array of two",
         Manifest("2", "1", "[" + a + "," + b + "]", ",\"newest_version\":\"1.0.0.5\""),
         ManifestResult::Ready,
         {"res_" + kMd5 + ".zip", "res_" + kMd5b + ".zip"},
         {},
         2,
         "1.0.0.5"},
        {"type 3", Manifest("3", "1", a), ManifestResult::Ready, {"res_" + kMd5 + ".zip"}, {}, 3},
        {"type 9", Manifest("9", "1", a), ManifestResult::Ready, {"res_" + kMd5 + ".zip"}, {}, 9},
        {"only package lacks md5",
         Manifest("1", "1", "[{\"url\":\"http://h/a\"}]"),
         ManifestResult::Broken,
         {},
         {"not contain key, md5", "update info == empty."}},
        {"element not an object",
         Manifest("1", "1", "[7," + a + "]"),
         ManifestResult::Ready,
         {"res_" + kMd5 + ".zip"},
         {"not contain key, url, md5"}},
        {"full app",
         Manifest("2", "2", "[" + a + "," + b + "]"),
         ManifestResult::Ready,
         {"Brinx3d.apk", "Brinx3d.apk"},
         {}},
        {"numeric text type", Manifest("1", "\"3\"", a), ManifestResult::Ready, {"ext_" + kMd5 + ".zip"}, {}},
        {"type outside the enumeration",
         Manifest("1", "7", a),
         ManifestResult::Ready,
         {"7_" + kMd5 + ".zip"},
         {}},
        {"package type not a number",
         Manifest("1", "\"res\"", a),
         ManifestResult::Broken,
         {},
         {"package_type is not a decimal integer"}},
        {"infos neither object nor array",
         Manifest("1", "1", "5"),
         ManifestResult::Broken,
         {},
         {" client error in parse update data!!", "update info == empty."}},
        {"upper-case md5 is kept as written",
         Manifest("1", "1", Pkg("http://h/u", kUpper)),
         ManifestResult::Ready,
         {"res_" + kUpper + ".zip"},
         {}},
        {"md5 not 32 hex digits",
         Manifest("1", "1", "[" + Pkg("http://h/x", "../../../etc/passwd") + "," + a + "]"),
         ManifestResult::Ready,
         {"res_" + kMd5 + ".zip"},
         {"package 0 skipped: md5 is not 32 hexadecimal digits"}},
        {"md5 of 31 digits",
         Manifest("1", "1", Pkg("http://h/x", kMd5.substr(1))),
         ManifestResult::Broken,
         {},
         {"md5 is not 32 hexadecimal digits", "update info == empty."}},
        {"negative size",
         Manifest("1", "1", Pkg("http://h/x", kMd5, "-1")),
         ManifestResult::Broken,
         {},
         {"package 0 skipped: size is not a non-negative integer: -1"}},
        {"size as text",
         Manifest("1", "1", Pkg("http://h/x", kMd5, "\"10\"")),
         ManifestResult::Broken,
         {},
         {"size is not a non-negative integer"}},
        {"fractional size",
         Manifest("1", "1", Pkg("http://h/x", kMd5, "1.5")),
         ManifestResult::Broken,
         {},
         {"size is not a non-negative integer"}},
        {"size beyond 32 bits",
         Manifest("1", "1", Pkg("http://h/x", kMd5, "4294967296")),
         ManifestResult::Broken,
         {},
         {"size is not a non-negative integer"}},
        {"ftp url",
         Manifest("1", "1", Pkg("ftp://h/x", kMd5)),
         ManifestResult::Broken,
         {},
         {"package 0 skipped: url is not an http(s) address: ftp://h/x"}},
        {"file url",
         Manifest("1", "1", Pkg("file:///etc/passwd", kMd5)),
         ManifestResult::Broken,
         {},
         {"url is not an http(s) address"}},
        {"url with a blank",
         Manifest("1", "1", Pkg("http://h/a b", kMd5)),
         ManifestResult::Broken,
         {},
         {"url is not an http(s) address"}},
        {"scheme without host",
         Manifest("1", "1", Pkg("https://", kMd5)),
         ManifestResult::Broken,
         {},
         {"url is not an http(s) address"}},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture logs;
        UpdateData data;
        const bool ok = data.Initialize(c.text, "ignored", std::string("the text"));
        EXPECT_EQ(ok, c.result == ManifestResult::Ready) << c.name;
        EXPECT_EQ(data.result(), c.result) << c.name;
        EXPECT_EQ(data.updateText(), std::optional<std::string>("the text")) << c.name;
        std::vector<std::string> names;
        for (const auto& p : data.packages()) names.push_back(p->name());
        EXPECT_EQ(names, c.names) << c.name;
        for (const auto& line : c.logs)
            EXPECT_TRUE(logs.Contains(line)) << c.name << ": no \"" << line << "\"";
        if (c.updateType >= 0) {
            EXPECT_EQ(static_cast<int>(data.updateType()), c.updateType) << c.name;
        }
        if (c.newest) {
            EXPECT_EQ(data.newestVersion(), c.newest) << c.name;
        }
    }
}

TEST(UpdateDataTest, PackagesSelectionAndApkPath) {
    testsupport::LogCapture logs;
    UpdateData data;
    ASSERT_TRUE(data.Initialize(
        Manifest("1", "2", "[" + Pkg("http://h/a", kMd5, "100") + "," + Pkg("http://h/b", kMd5b) + "]"), "",
        {}));
    ASSERT_EQ(data.packages().size(), 2u);
    const auto& first = *data.packages()[0];
    EXPECT_EQ(first.url(), "http://h/a");
    EXPECT_EQ(first.md5(), kMd5);
    EXPECT_EQ(first.size(), 100);
    EXPECT_EQ(data.packages()[1]->size(), 0) << "absent size";
    EXPECT_FALSE(first.verified()) << "no earlier download folders";
    EXPECT_TRUE(logs.Contains("PackageInfo.verifyFile fullPath: DownloadDirectory.lasts null"));
    EXPECT_FALSE(data.AllVerified());
    EXPECT_EQ(data.GetApkPath(), "");
    data.packages()[0]->SetSavePath("/x/Brinx3d.apk");
    EXPECT_TRUE(logs.Contains("PackgageInfo.SetSavePath:/x/Brinx3d.apk"));
    EXPECT_EQ(data.GetApkPath(), "/x/Brinx3d.apk");

    for (bool force : {false, true}) {
        const auto& list = data.SelectForDownload(data.packages(), force);
        EXPECT_EQ(list.size(), 2u) << force;
        EXPECT_EQ(list[0], data.packages()[0]) << "the same records";
        EXPECT_EQ(data.downloadList().size(), 2u);
        EXPECT_EQ(data.totalSize(), 100) << force;
    }
    // The total is this data's own: another one's selection does not touch it.
    UpdateData other;
    ASSERT_TRUE(other.Initialize(Manifest("1", "1", Pkg("http://h/c", kMd5, "7")), "", {}));
    other.SelectForDownload(other.packages(), false);
    EXPECT_EQ(other.totalSize(), 7);
    EXPECT_EQ(data.totalSize(), 100);
    EXPECT_TRUE(data.SelectForDownload({}, true).empty());
    EXPECT_TRUE(logs.Contains("list == null"));
    EXPECT_EQ(data.totalSize(), 100) << "an empty selection keeps the total";

    UpdateData none;
    EXPECT_FALSE(none.AllVerified()) << "no packages: not verified";
    EXPECT_EQ(none.newestVersion(), "1.0.0.0");
    EXPECT_EQ(none.updateType(), UpdateType::DontNeed);
    EXPECT_EQ(none.packageType(), PackageType::None);
}

TEST(UpdateFileUtilTest, KeyCheckText) {
    const auto obj = nlohmann::json::parse(R"({"c": 1, "d": null})");
    struct Case {
        std::vector<std::string> keys;
        bool all;
        const char* missing;
    };
    const Case cases[] = {
        {{"a", "b"}, false, "a, b"}, {{"a", "b", "c"}, false, "a, b, "},
        {{"a", "c"}, false, "a, "},  {{"c", "a"}, false, "a"},
        {{"c", "d"}, true, ""},      {{}, false, ""},
    };
    for (const auto& c : cases) {
        std::string missing = "stale";
        EXPECT_EQ(UpdateFileUtil::CheckKeys(obj, c.keys, missing), c.all);
        EXPECT_EQ(missing, c.missing);
        EXPECT_EQ(UpdateFileUtil::CheckKeys(obj, c.keys), c.all);
    }
    std::string missing;
    EXPECT_FALSE(UpdateFileUtil::CheckKeys(nlohmann::json::array(), {"a"}, missing));
    EXPECT_EQ(missing, "a");
}

TEST(UpdateFileUtilTest, FileMd5) {
    testsupport::TempDir dir;
    testsupport::LogCapture logs;
    EXPECT_EQ(UpdateFileUtil::GetMD5FromFile(dir.Write("empty", "").string()),
              "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(UpdateFileUtil::GetMD5FromFile(
                  dir.Write("fox", "The quick brown fox jumps over the lazy dog").string()),
              "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(UpdateFileUtil::GetMD5FromFile((dir / "missing").string()), "");
    EXPECT_TRUE(logs.Contains("GetMD5FromFile error, exp: cannot open"));
}
