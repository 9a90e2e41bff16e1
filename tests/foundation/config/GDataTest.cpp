/*
 * Checks how GData stores its values in the engine's preferences and what it hands back. The data
 * path and the loaded preferences are process-wide, so the fixture moves them to a temporary
 * folder for each test. Tests write through GData, then either reload to force a read from the
 * file, or look at the stored text through engine::Prefs. Beyond plain values they cover JSON
 * lists, protected passwords and a damaged file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/runtime/KeyStore.h"
#include "foundation/config/GData.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using client::GData;
using client::GDataType;

namespace {
// Each test keeps its preferences file in a folder of its own.
struct GDataFixture : ::testing::Test {
    testsupport::TempDir dir;
    // The path has to change before the reload, or the preferences would be read again from the
    // previous location. The tear-down keeps the same order for the same reason.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir.str());
        engine::Prefs::Reload();
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::Prefs::Reload();
    }
};
}  // namespace

// The empty RefreshToken must survive the reload as a written value, so the read gives "" and not
// the default "d".
TEST_F(GDataFixture, ValuesReachThePreferencesFile) {
    GData::Set(GDataType::Language, "TW");
    GData::Set(GDataType::RefreshToken, "");
    engine::Prefs::Reload();  // drops anything not written to the file
    EXPECT_EQ(GData::Get(GDataType::Language, "CN"), "TW");
    EXPECT_EQ(GData::Get(GDataType::RefreshToken, "d"), "");
    EXPECT_EQ(engine::Prefs::GetString("Language"), "TW");
}

// The enum calls and the by-name calls meet at the same key: what one writes, the other reads.
TEST_F(GDataFixture, MembersAreStoredUnderTheirNames) {
    GData::Set(GDataType::AccountList, "{\"a\":\"x\"}");
    EXPECT_EQ(GData::GetStr("AccountList", "none"), "{\"a\":\"x\"}");
    GData::SetStr("ChannelSign", "7");
    EXPECT_EQ(GData::Get(GDataType::ChannelSign, "-1"), "7");
    // A number that names no member is stored under its digits.
    GData::Set(static_cast<GDataType>(46), "v");
    EXPECT_EQ(GData::GetStr("46", ""), "v");
    EXPECT_EQ(client::GDataTypeName(GDataType::Translating), "Translating");
}

// The default stands for a key that was never written; being empty is not enough to get it.
TEST_F(GDataFixture, AWrittenEmptyTextIsNotTheDefault) {
    EXPECT_EQ(GData::GetStr("never-written-key", "dflt"), "dflt");
    GData::Set(GDataType::CurServerEnvi, "");
    EXPECT_EQ(GData::Get(GDataType::CurServerEnvi, "3"), "");
}

TEST_F(GDataFixture, JsonListSetsEverySubKeyAndReadsTheFirst) {
    GData::ClearJsonData(GDataType::ModuleExtFileMd5);
    EXPECT_EQ(GData::GetJsonData(GDataType::ModuleExtFileMd5, "12", "-1"), "-1");
    GData::SetJsonData(GDataType::ModuleExtFileMd5, "12", "aa");
    // The second write to the sub-key replaces "aa" in its object; it does not append another
    // object to the list.
    GData::SetJsonData(GDataType::ModuleExtFileMd5, "12", "bb");
    EXPECT_EQ(GData::Get(GDataType::ModuleExtFileMd5, ""), "[{\"12\":\"bb\"}]");

    // Two objects hold "u". The read returns "1" from the first, while the write turns both into
    // "9" and leaves the "v" object alone.
    GData::Set(GDataType::CellFactorData, "[{\"u\":\"1\"},{\"u\":\"2\"},{\"v\":\"3\"}]");
    EXPECT_EQ(GData::GetJsonData(GDataType::CellFactorData, "u", ""), "1");
    GData::SetJsonData(GDataType::CellFactorData, "u", "9");
    EXPECT_EQ(GData::Get(GDataType::CellFactorData, ""), "[{\"u\":\"9\"},{\"u\":\"9\"},{\"v\":\"3\"}]");
}

// These keys must hold a JSON list. Reading one that holds an object gives the default and also
// rewrites the stored text as an empty list.
TEST_F(GDataFixture, AJsonListKeyHoldingSomethingElseIsRepaired) {
    GData::Set(GDataType::CellFactorData, "{\"u\":\"1\"}");
    EXPECT_EQ(GData::GetJsonData(GDataType::CellFactorData, "u", "d"), "d");
    EXPECT_EQ(GData::Get(GDataType::CellFactorData, ""), "[]");

    // A write to such a key drops the old object, so "u" is gone and the list starts with the new
    // pair alone.
    GData::Set(GDataType::CellFactorData, "{\"u\":\"1\"}");
    GData::SetJsonData(GDataType::CellFactorData, "w", "2");
    EXPECT_EQ(GData::Get(GDataType::CellFactorData, ""), "[{\"w\":\"2\"}]");

    // Starts like a list but is not JSON: the caller gets its default.
    GData::Set(GDataType::CellFactorData, "[{");
    EXPECT_EQ(GData::GetJsonData(GDataType::CellFactorData, "w", "d"), "d");
}

TEST_F(GDataFixture, TheScriptsPasswordsAreKeptProtectedAndReadInClear) {
    for (GDataType key : {GDataType::Password, GDataType::LoginKeyPwd}) {
        GData::Set(key, "s3cret-pw");
        // Reading through Prefs goes round GData and shows the stored form, which must be marked
        // as protected and not contain the clear text.
        const std::string stored = engine::Prefs::GetString(client::GDataTypeName(key), "");
        EXPECT_TRUE(engine::KeyStore::IsProtected(stored)) << stored;
        EXPECT_EQ(stored.find("s3cret"), std::string::npos);
        EXPECT_EQ(GData::Get(key, "d"), "s3cret-pw");
        // The by-name read must undo the protection as well, not only the enum one.
        EXPECT_EQ(GData::GetStr(client::GDataTypeName(key), "d"), "s3cret-pw");
        // An older client's clear value is read, then kept protected.
        engine::Prefs::SetString(client::GDataTypeName(key), "old-clear");
        // The read itself does the conversion: it returns the clear text and leaves the protected
        // form in the preferences, as the next check shows.
        EXPECT_EQ(GData::Get(key, "d"), "old-clear");
        EXPECT_TRUE(engine::KeyStore::IsProtected(engine::Prefs::GetString(client::GDataTypeName(key), "")));
        // Empty stays the cleared value.
        GData::Set(key, "");
        EXPECT_EQ(GData::Get(key, "d"), "");
    }
    // Looks at the raw file, since the Prefs calls above say nothing about the text on disk.
    std::ifstream file(engine::Prefs::FilePath());
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    EXPECT_EQ(text.find("old-clear"), std::string::npos);
}

TEST_F(GDataFixture, AnUnreadablePreferencesFileIsSetAsideAndReadsAsDefaults) {
    testsupport::LogCapture logs;
    GData::Set(GDataType::Language, "TW");
    {
        // The text breaks off inside a string, so it is no JSON. The block closes the stream,
        // which puts the text on disk before the reload.
        std::ofstream broken(engine::Prefs::FilePath(), std::ios::trunc);
        broken << "{\"Language\": \"T";
    }
    engine::Prefs::Reload();
    // The default "CN" shows that the earlier "TW" is not carried over from memory.
    EXPECT_EQ(GData::Get(GDataType::Language, "CN"), "CN");
    EXPECT_TRUE(std::filesystem::exists(engine::Prefs::FilePath() + ".corrupt"));
    EXPECT_TRUE(logs.Contains("kept as prefs.json.corrupt"));
}
