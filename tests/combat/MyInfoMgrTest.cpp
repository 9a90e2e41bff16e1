/*
 * Tests how MyInfoMgr keeps the refresh token in GData: protected when written, readable again
 * with the same key file, and empty text when it cannot be read. Each test works in its own
 * temporary data folder, where the key file is also created, and looks at both the stored text and
 * what the manager returns.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "combat/table/MyInfoMgr.h"
#include "engine/core/Application.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/KeyStore.h"
#include "foundation/config/GData.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using client::GData;
using client::GDataType;
using client::MyInfoMgr;

namespace {
// MyInfoMgr and GData outlive a test, so both are emptied in SetUp. The data path is set first, so
// that the key file lands in the temporary folder.
struct TokenFixture : ::testing::Test {
    testsupport::TempDir dir;
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir.str());
        GData::Set(GDataType::RefreshToken, "");
        MyInfoMgr::instance().SetRefreshToken(std::nullopt);
    }
    void TearDown() override { engine::Application::Reset(); }
};

// Base64 applied three times, the older stored form that the manager still accepts.
std::string TripleBase64(std::string s) {
    for (int i = 0; i < 3; ++i) s = engine::Base64Encode(engine::AsBytes(s));
    return s;
}
}  // namespace

TEST_F(TokenFixture, TokenIsNeverStoredInTheClear) {
    testsupport::LogCapture logs;
    const std::string token = "rt-0123456789-secret";
    MyInfoMgr::instance().SetRefreshToken(token);
    const std::string stored = GData::Get(GDataType::RefreshToken, "");
    ASSERT_FALSE(stored.empty());
    // Neither the token nor a plain base64 form of it may be what is stored, since anyone could
    // decode that.
    EXPECT_EQ(stored.find(token), std::string::npos);
    EXPECT_NE(stored, TripleBase64(token));
    EXPECT_NE(stored, engine::Base64Encode(engine::AsBytes(token)));
    EXPECT_TRUE(engine::KeyStore::IsProtected(stored));

    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), token);
    for (const auto& t : logs.Texts()) EXPECT_EQ(t.find(token), std::string::npos) << t;

    // The key file is the owner's alone.
    struct stat st {};
    // st_mode also holds the file type, so the mask keeps just the permission bits; 0600 is read
    // and write for the owner.
    ASSERT_EQ(::stat((dir / "keystore.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(TokenFixture, EmptyTokenLeavesTheStoredOneAndClearEmptiesIt) {
    MyInfoMgr::instance().SetRefreshToken(std::string("abc"));
    MyInfoMgr::instance().SetRefreshToken(std::string(""));
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "abc");
    MyInfoMgr::instance().ClearLoacalRefreshToken();
    // The default "x" tells the cases apart: getting "" means that an empty entry is stored, not
    // that the entry is missing.
    EXPECT_EQ(GData::Get(GDataType::RefreshToken, "x"), "");
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "");
    EXPECT_EQ(MyInfoMgr::instance().refreshToken(), std::optional<std::string>(""));
}

// Reading has a side effect: the old form is replaced by a protected one, and the second read has
// to work from that.
TEST_F(TokenFixture, LegacyTokenIsReadAndStoredAgainProtected) {
    GData::Set(GDataType::RefreshToken, TripleBase64("old-token"));
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "old-token");
    const std::string stored = GData::Get(GDataType::RefreshToken, "");
    EXPECT_TRUE(engine::KeyStore::IsProtected(stored));
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "old-token");
}

// Two different kinds of broken text; each read returns "" and logs one message, hence the count
// of 2.
TEST_F(TokenFixture, UnreadableStoredTokenGivesEmptyText) {
    testsupport::LogCapture logs;
    GData::Set(GDataType::RefreshToken, "enc1:AAAA");
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "");
    GData::Set(GDataType::RefreshToken, "not base64 at all!");
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "");
    EXPECT_EQ(logs.Count("the stored token cannot be read"), 2u);
}

// A protected token is tied to the key in one folder. A KeyStore over another folder gives no
// value, while a new one over the same folder still reads it.
TEST_F(TokenFixture, AnotherDevicesKeyCannotReadTheToken) {
    MyInfoMgr::instance().SetRefreshToken(std::string("tok"));
    const std::string stored = GData::Get(GDataType::RefreshToken, "");
    testsupport::TempDir other;
    EXPECT_FALSE(engine::KeyStore(other.str()).Unprotect(stored).has_value());
    EXPECT_EQ(engine::KeyStore(dir.str()).Unprotect(stored), std::optional<std::string>("tok"));
}
