/*
 * Covers the data side of the engine helpers: digests, time conversion, random values, text files,
 * collection copies, the device report, pictures and filling objects from decoded tables. File
 * tests work in a temporary folder, and log capture confirms failures that are reported without an
 * exception. Results that depend on the clock, the zone or chance are held steady with a fixed
 * zone or seed, or checked by shape and range. The device report test writes process-wide engine
 * state and has to put it back at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Base64.h"
#include "foundation/Error.h"
#include "foundation/util/EngineUtils.h"
#include "net/sproto/SpObjectFields.h"
#include "support/LogCapture.h"
#include "support/ScopedTz.h"
#include "support/TempDir.h"

using client::EngineUtils;
using engine::DateTime;

namespace {

using ZoneScope = testsupport::ScopedTz;

TEST(EngineUtilsDataTest, Md5TextsAreLowerHexAndEmptyForEmpty) {
    // Empty text is a special case: the result is an empty string and not the MD5 digest of zero
    // bytes.
    EXPECT_EQ(EngineUtils::MD5Encrypt(""), "");
    EXPECT_EQ(EngineUtils::MD5Encrypt("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(EngineUtils::MD5Encrypt("\xE4\xB8\xAD"), EngineUtils::MD5Encrypt(std::string("\xE4\xB8\xAD")));

    testsupport::TempDir dir;
    std::string path = dir.str() + "/f.bin";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is hashed.
    std::ofstream(path, std::ios::binary) << "abc";
    EXPECT_EQ(EngineUtils::GetMD5HashFromFile(path), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(EngineUtils::GetMD5FromFile(path), "900150983cd24fb0d6963f7d28e17f72");

    testsupport::LogCapture log;
    // Both file hashers answer a missing file with an empty string, but they log different
    // messages, so each text is checked on its own.
    EXPECT_EQ(EngineUtils::GetMD5HashFromFile(dir.str() + "/none"), "");
    EXPECT_TRUE(log.Contains("file not exists:" + dir.str() + "/none"));
    EXPECT_EQ(EngineUtils::GetMD5FromFile(dir.str() + "/none"), "");
    EXPECT_TRUE(log.Contains("GetMD5FromFile error, exp: "));
}

TEST(EngineUtilsDataTest, SecondsToClockText) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Negative input is held at zero, and hours
    // may outgrow two digits: 360000 seconds are 100 hours, so with no separator the text is
    // "100", "00", "00" run together.
    EXPECT_EQ(EngineUtils::Second2Time(3725, ":"), "01:02:05");
    EXPECT_EQ(EngineUtils::Second2Time(-5, ":"), "00:00:00");
    EXPECT_EQ(EngineUtils::Second2Time(360000, ""), "1000000");
    EXPECT_EQ(EngineUtils::Second2Time(59, " - "), "00 - 00 - 59");
}

TEST(EngineUtilsDataTest, UnixSecondsCountFromTheLocalEpoch) {
    // The expected values below assume a clock eight hours ahead of UTC, so the zone is fixed
    // instead of taken from the machine running the test.
    ZoneScope zone("Asia/Shanghai");
    DateTime epoch = EngineUtils::ConverToDateTime(0);
    // The UTC epoch as the device's clock showed it.
    EXPECT_EQ(epoch, (DateTime{1970, 1, 1, 8, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(EngineUtils::DateTimeConvertToUTC(epoch), 0);
    // The quarter second has an exact binary form, so the round trip can show that fractions of a
    // second survive.
    EXPECT_DOUBLE_EQ(EngineUtils::DateTimeConvertToUTC(EngineUtils::ConverToDateTime(1703505600.25)),
                     1703505600.25);
    // Texts are read as local time, where second 0 is 08:00 on 1 January. 08:00:01 a day later is
    // therefore 86401, and 08:01:05.9 gives 65 because the fraction is dropped. A date alone means
    // local midnight, eight hours before the 172800 mark: 144000.
    EXPECT_EQ(EngineUtils::DateStrConvertToInt("1970-01-02 08:00:01"), 86401);
    EXPECT_EQ(EngineUtils::DateStrConvertToInt("1970/01/01 08:01:05.9"), 65);
    EXPECT_EQ(EngineUtils::DateStrConvertToInt("1970-01-03"), 172800 - 8 * 3600);
    EXPECT_THROW(EngineUtils::DateStrConvertToInt("yesterday"), client::Error);
    EXPECT_THROW(EngineUtils::DateStrConvertToInt("1970-13-01"), client::Error);

    // Millisecond stamps do not depend on the zone.
    std::int64_t a = EngineUtils::GetCurTimeStamp();
    // The zone changes by many hours between the two stamps, so a stamp taken from local time
    // would miss the one-second window by far. This inner scope is destroyed before the outer one.
    ZoneScope other("America/New_York");
    std::int64_t b = EngineUtils::GetCurTimeStamp();
    EXPECT_LT(b - a, 1000);
    EXPECT_GE(b, a);
    // The text depends on the moment of the run, so its length is all that is compared.
    EXPECT_EQ(EngineUtils::GetCurTime().size(), std::string("MM-dd HH:mm:ss").size());
}

TEST(EngineUtilsDataTest, RandomSeedIsTheReversedTimeWithoutItsLeadingDigit) {
    // 1703505600 reversed is 0065053071. The original leading 1 is now last; dropping it leaves
    // 006505307, which reads as 6505307. A single digit leaves nothing, and the seed is 0.
    EXPECT_EQ(EngineUtils::RandomSeedFromTime(1703505600), 6505307);
    EXPECT_EQ(EngineUtils::RandomSeedFromTime(7), 0);
    EngineUtils::ResetRandomSeed();  // does not throw
}

TEST(EngineUtilsDataTest, NonceIsAVersion4UuidWithoutHyphens) {
    std::string a = EngineUtils::GenerateNonceStr();
    // The length is asserted because the checks below index into the string. Without hyphens, the
    // version digit of a UUID is at index 12 and the variant digit at index 16.
    ASSERT_EQ(a.size(), 32u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(a[12], '4');
    EXPECT_NE(std::string("89ab").find(a[16]), std::string::npos);
    EXPECT_NE(a, EngineUtils::GenerateNonceStr());
}

TEST(EngineUtilsDataTest, ParseVector3) {
    testsupport::LogCapture log;
    // Too few parts are logged and give the zero vector, while a part that is not a number throws.
    // Parts beyond the third are ignored, and a space before a number is accepted.
    EXPECT_EQ(EngineUtils::ParseVector3("1,2", ','), engine::Vector3::zero);
    EXPECT_TRUE(log.Contains("1,2"));
    EXPECT_EQ(EngineUtils::ParseVector3("1.5,-2, 3,4", ','), engine::Vector3(1.5f, -2, 3));
    EXPECT_EQ(EngineUtils::ParseVector3("1|2|3", '|'), engine::Vector3(1, 2, 3));
    EXPECT_THROW(EngineUtils::ParseVector3("1,x,3", ','), client::Error);
}

TEST(EngineUtilsDataTest, TextFilesRoundTripWithByteOrderMark) {
    testsupport::TempDir dir;
    std::string folder = dir.str() + "/a/b";
    std::string text = "line 1\n\xE4\xB8\xAD\xE6\x96\x87";
    ASSERT_TRUE(EngineUtils::WriteTextFile(folder, "t.txt", text));
    // The file is read back as raw bytes because ReadTextFile strips the byte order mark and so
    // could not show that it was written.
    std::ifstream in(folder + "/t.txt", std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(raw, "\xEF\xBB\xBF" + text);
    EXPECT_EQ(EngineUtils::ReadTextFile(folder + "/t.txt"), text);
    // Writing shorter text over the same file shows that the old content is replaced, with no tail
    // of it left behind.
    ASSERT_TRUE(EngineUtils::WriteTextFile(folder, "t.txt", "short"));
    EXPECT_EQ(EngineUtils::ReadTextFile(folder + "/t.txt"), "short");
    // No BOM is fine too.
    std::ofstream(folder + "/plain.txt", std::ios::binary) << "plain";
    EXPECT_EQ(EngineUtils::ReadTextFile(folder + "/plain.txt"), "plain");

    // A missing file reads as "null"; TryReadTextFile tells it from a file holding "null".
    EXPECT_EQ(EngineUtils::ReadTextFile(folder + "/none.txt"), "null");
    EXPECT_FALSE(EngineUtils::TryReadTextFile(folder + "/none.txt"));
    std::ofstream(folder + "/n.txt", std::ios::binary) << "null";
    EXPECT_EQ(EngineUtils::TryReadTextFile(folder + "/n.txt"), std::optional<std::string>("null"));

    // A folder that cannot be made: logged, false.
    testsupport::LogCapture log;
    // A regular file stands where a parent folder would be needed, so creating "sub" below it has
    // to fail.
    std::ofstream(dir.str() + "/file", std::ios::binary) << "x";
    EXPECT_FALSE(EngineUtils::WriteTextFile(dir.str() + "/file/sub", "t.txt", "x"));
    EXPECT_FALSE(log.Entries().empty());
}

TEST(EngineUtilsDataTest, ShuffleIsUniform) {
    std::vector<int> two{1, 2};
    // The fixed seed makes the counts below the same on every run.
    engine::Random::InitState(5);
    std::vector<int> one{7};
    EngineUtils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // Every order of three elements appears, each about a sixth of the time
    // (a cyclic-only shuffle never gives the identity or the swaps).
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v{0, 1, 2};
        EngineUtils::Shuffle(v);
        ++counts[v];
    }
    EXPECT_EQ(counts.size(), 6u);
    // With 6000 shuffles each order is expected 1000 times with a standard deviation of about 29,
    // so a margin of 150 lets a uniform shuffle through and still catches a clear bias.
    for (auto& [order, n] : counts) EXPECT_NEAR(n, 1000, 150);
}

TEST(EngineUtilsDataTest, CollectionCopies) {
    std::vector<int> v{1, 2, 3};
    auto copy = EngineUtils::CloneList(&v);
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, v);
    EXPECT_EQ(EngineUtils::CloneList<int>(nullptr), nullptr);
    std::map<std::string, int> m{{"a", 1}};
    EXPECT_EQ(*EngineUtils::CloneDictionary(&m), m);
    int a = 1, b = 2;
    EngineUtils::Swap(a, b);
    EXPECT_EQ(a, 2);
}

TEST(EngineUtilsDataTest, DeviceReportKeepsItsKeyOrderSeparatorsAndEscapesTexts) {
    testsupport::TempDir dir;
    // The data path is changed before the preferences are reloaded, so the reload happens with the
    // temporary folder in place.
    engine::Application::SetPersistentDataPath(dir.str());
    engine::Prefs::Reload();
    engine::Application::SetOperatingSystem("Android \"12\"");
    engine::Application::SetDeviceModel("Pixel\\5");
    engine::Application::SetProcessorType("ARM64");
    engine::Application::SetProcessorCount(8);
    engine::Application::SetSystemMemorySize(3072);
    engine::Application::SetGraphicsDeviceName("Adreno");
    engine::Application::SetGraphicsDeviceVersion("OpenGL ES 3.2");
    engine::Screen::SetResolution(2400, 1080);
    engine::Screen::SetDpi(440.5f);
    // Pasted unescaped into the report, this text would close its own string and add an "inject"
    // key. The exact key list and the sourceid comparison below both depend on correct escaping.
    engine::Prefs::SetString("install_ref", "utm_source=x\",\"inject\":\"1");

    std::string report = EngineUtils::PhoneInfo2Json();
    // The ordered variant keeps keys as they appear in the text. The plain json type sorts them,
    // which would defeat the order check.
    auto j = nlohmann::ordered_json::parse(report);
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"SystemSoftware", "SystemHardware", "TelecomOper", "Network",
                                        "ScreenWidth", "ScreenHight", "Density", "LoginChannel",
                                        "CpuHardware", "Memory", "GLRender", "GLVersion", "DeviceId",
                                        "RegChannel", "isEmulator", "oaid", "upload_uuid", "sourceid"}));
    EXPECT_EQ(j["SystemSoftware"], "Android \"12\"");
    EXPECT_EQ(j["SystemHardware"], "Pixel\\5");
    EXPECT_EQ(j["sourceid"], "utm_source=x\",\"inject\":\"1");
    EXPECT_EQ(j["CpuHardware"], "ARM64-8-0");
    EXPECT_EQ(j["ScreenWidth"], 2400);
    EXPECT_EQ(j["Memory"], 3072);
    EXPECT_DOUBLE_EQ(j["Density"].get<double>(), 440.5);
    EXPECT_EQ(j["RegChannel"], 0);
    // Separators as the server expects them.
    EXPECT_EQ(report.rfind("{\"SystemSoftware\":", 0), 0u);
    // Parsing discards white space, so the separators have to be checked in the raw text: there is
    // no space before "Network", but there is one before "ScreenWidth".
    EXPECT_NE(report.find("\"TelecomOper\":\"\",\"Network\":\"\", \"ScreenWidth\":2400, "),
              std::string::npos);
    EXPECT_NE(report.find(",\"CpuHardware\""), std::string::npos);
    EXPECT_NE(report.find("\"RegChannel\":0,\"isEmulator\":"), std::string::npos);
    EXPECT_NE(report.find(",\"oaid\":"), std::string::npos);
    EXPECT_EQ(report.back(), '}');

    // These values are shared by the whole process and would reach later tests. The preferences
    // are cleared while the data path still points at the temporary folder.
    engine::Prefs::DeleteAll();
    engine::Application::Reset();
    engine::Screen::Reset();
}

}  // namespace

namespace {

// A sample target for FillFields. DescribeFields ties each name to a member, so a name must match
// the table key exactly. The members differ in type so that one row exercises 32-bit, 64-bit, text
// and boolean values.
struct RankRow {
    std::int32_t rank = 0;
    std::string name;
    std::int64_t score = 0;
    bool vip = false;
    static void DescribeFields(engine::FieldList<RankRow>& f) {
        f.Field("rank", &RankRow::rank)
            .Field("name", &RankRow::name)
            .Field("score", &RankRow::score)
            .Field("vip", &RankRow::vip);
    }
};

TEST(EngineUtilsDataTest, PicturesFromBase64WithOrWithoutPrefix) {
    engine::Texture2D source(3, 2);
    source.SetPixel(1, 1, 10, 20, 30);
    std::string b64 = engine::Base64Encode(source.EncodeToPNG());
    // The same picture comes bare and behind two data prefixes. The jpeg prefix is on PNG data, so
    // the format must come from the bytes and not from the prefix.
    for (std::string text : {b64, "data:image/png;base64," + b64, "data:image/jpeg;base64," + b64}) {
        auto t = EngineUtils::Base64StringToTexture(text);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), 3);
        EXPECT_EQ(t->GetPixel(1, 1), source.GetPixel(1, 1));
    }
    EXPECT_THROW(EngineUtils::Base64StringToTexture("@@@"), std::exception);
    // This is valid Base64 whose content is not a picture, so the failure comes from decoding the
    // image and not the text, and it must be the client's own error type.
    EXPECT_THROW(EngineUtils::Base64StringToTexture(engine::Base64Encode(engine::ToBytes("text"))),
                 client::Error);
}

TEST(EngineUtilsDataTest, FillFieldsByNameAndStopAtTheFirstBadOne) {
    RankRow row;
    // The arguments alternate between key and value, and their order differs from the order in
    // DescribeFields, so matching goes by name. The score needs more than 32 bits; the 1 is
    // widened before the shift, which would overflow an int.
    auto value = client::SpObject::Table({"name", "Ann", "rank", 3, "score", std::int64_t{1} << 40});
    EngineUtils::FillFields(row, *value);
    EXPECT_EQ(row.rank, 3);
    EXPECT_EQ(row.name, "Ann");
    EXPECT_EQ(row.score, std::int64_t{1} << 40);

    testsupport::LogCapture log;
    RankRow bad;
    auto wrong = client::SpObject::Table({"rank", 4, "name", 5, "vip", true});
    // A value of the wrong type ends the filling with a log entry and no exception. Fields set
    // before it keep their new values, so the object can end up partly filled.
    EngineUtils::FillFields(bad, *wrong);
    EXPECT_EQ(bad.rank, 4);
    EXPECT_FALSE(bad.vip);  // skipped after the failure
    EXPECT_TRUE(log.Contains(" error fieldName : name"));

    // The list starts with an old element to show that filling replaces the content and does not
    // append.
    std::vector<std::int32_t> ints{9};
    EngineUtils::FillList(
        ints, std::vector<client::SpObjectPtr>{client::SpObject::New(1), client::SpObject::New(2)});
    EXPECT_EQ(ints, (std::vector<std::int32_t>{1, 2}));
    std::vector<float> floats{1};
    // A float list is emptied and then gets nothing, even though the source has an element.
    EngineUtils::FillList(floats, std::vector<client::SpObjectPtr>{client::SpObject::New(1)});
    EXPECT_TRUE(floats.empty());
}

}  // namespace
