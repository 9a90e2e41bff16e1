/*
 * Checks how MyInfoMgr keeps the refresh token and how its setters announce changes. The token
 * tests go through the singleton and then read GData directly, so they see both the text handed
 * back and the form in which it is stored. The setter tests work on fresh MyInfoMgr objects while
 * a recorder listens on the global dispatcher, and they compare the order of announcements as well
 * as their values. Each test has its own data folder, but the singleton and the dispatcher are
 * shared by all, so tokens are reset before a test and handlers are removed after it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/table/MyInfoMgr.h"
#include "engine/core/Application.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/KeyStore.h"
#include "foundation/config/GData.h"
#include "foundation/events/EventDispatcher.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using client::GData;
using client::GDataType;
using client::MyInfoMgr;

namespace {
struct TokenFixture : ::testing::Test {
    testsupport::TempDir dir;
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir.str());
        GData::Set(GDataType::RefreshToken, "");
        // The singleton remembers the last token and skips storing an equal one. Without this
        // reset, a "tok" left by an earlier test would make the next SetRefreshToken("tok") write
        // nothing into the emptied store.
        MyInfoMgr::instance().SetRefreshToken(std::nullopt);
    }
    void TearDown() override { engine::Application::Reset(); }
};

// Builds the legacy stored form: each of the three rounds encodes the text produced by the round
// before, not the original token.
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
    // Has to stop the test here, because an empty text would pass the three checks below without
    // proving anything about protection.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(token), std::string::npos);
    EXPECT_NE(stored, TripleBase64(token));
    EXPECT_NE(stored, engine::Base64Encode(engine::AsBytes(token)));
    EXPECT_TRUE(engine::KeyStore::IsProtected(stored));

    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), token);
    // Covers both the store and the read above, since the capture has been running from the start
    // of the test.
    for (const auto& t : logs.Texts()) EXPECT_EQ(t.find(token), std::string::npos) << t;

    // The key file is the owner's alone.
    struct stat st {};
    ASSERT_EQ(::stat((dir / "keystore.bin").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries, leaving read and write for the
    // owner and nothing for group and others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(TokenFixture, EmptyTokenLeavesTheStoredOneAndClearEmptiesIt) {
    MyInfoMgr::instance().SetRefreshToken(std::string("abc"));
    // An empty token is ignored rather than taken as a request to clear; only the explicit clear
    // call empties the store.
    MyInfoMgr::instance().SetRefreshToken(std::string(""));
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "abc");
    MyInfoMgr::instance().ClearLoacalRefreshToken();
    // The fallback "x" tells a stored empty text from a missing entry, which would give back "x".
    EXPECT_EQ(GData::Get(GDataType::RefreshToken, "x"), "");
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "");
    // After a clear the remembered token is an empty text, which is not the same as the nullopt
    // set by the fixture.
    EXPECT_EQ(MyInfoMgr::instance().refreshToken(), std::optional<std::string>(""));
}

TEST_F(TokenFixture, LegacyTokenIsReadAndStoredAgainProtected) {
    GData::Set(GDataType::RefreshToken, TripleBase64("old-token"));
    // This read does two things: it decodes the old form and writes the token back protected. The
    // second read below then goes through the new form and must give the same text.
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "old-token");
    const std::string stored = GData::Get(GDataType::RefreshToken, "");
    EXPECT_TRUE(engine::KeyStore::IsProtected(stored));
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "old-token");
}

TEST_F(TokenFixture, UnreadableStoredTokenGivesEmptyText) {
    testsupport::LogCapture logs;
    GData::Set(GDataType::RefreshToken, "enc1:AAAA");
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "");
    GData::Set(GDataType::RefreshToken, "not base64 at all!");
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "");
    // One message for each unreadable form: the first has the protected prefix but no valid
    // content, the second is neither protected nor legacy Base64.
    EXPECT_EQ(logs.Count("the stored token cannot be read"), 2u);
}

TEST_F(TokenFixture, AnotherDevicesKeyCannotReadTheToken) {
    MyInfoMgr::instance().SetRefreshToken(std::string("tok"));
    const std::string stored = GData::Get(GDataType::RefreshToken, "");
    testsupport::TempDir other;
    // A key store over another folder holds a different key, so it returns nothing instead of
    // wrong text. The next line is the control: a new store over the first folder still reads the
    // same text, so the key comes from the folder and not from the object.
    EXPECT_FALSE(engine::KeyStore(other.str()).Unprotect(stored).has_value());
    EXPECT_EQ(engine::KeyStore(dir.str()).Unprotect(stored), std::optional<std::string>("tok"));
}

// --- setters and their announcements ------------------------------------

namespace {

// Every "UPDATE_USER_*" announcement, as "NAME value".
class Announcements {
public:
    // The handlers capture this, so the object must stay at its address and remain alive while
    // they are registered. The announcement's name doubles as the handler's id, which keeps the
    // ten registrations apart.
    Announcements() {
        for (const char* n : kNames)
            client::EventDispatcher::instance().Regist(
                n, client::MyEventHandler::Lambda(this, n, [this, n](const engine::ValueList& a) {
                    // An announcement without arguments is noted as "-", so it shows up in a
                    // comparison instead of reading a[0] out of range.
                    seen.push_back(std::string(n) + " " + (a.empty() ? "-" : a[0].ToString()));
                }));
    }
    // The key must repeat the owner and the id given at registration, with the "lambda:" prefix
    // put before the id. A mismatch would leave a handler pointing at a destroyed object.
    ~Announcements() {
        for (const char* n : kNames)
            client::EventDispatcher::instance().UnRegist(
                n, client::HandlerKey{this, std::string("lambda:") + n});
    }
    std::vector<std::string> seen;

private:
    static constexpr const char* kNames[] = {"UPDATE_USER_GOLD",      "UPDATE_USER_DIAMOND_DELTA",
                                             "UPDATE_USER_DIAMOND",   "UPDATE_USER_BEANS",
                                             "UPDATE_USER_PT_DELTA",  "UPDATE_USER_PT",
                                             "UPDATE_USER_HEAD_ICON", "UPDATE_USER_CASH",
                                             "UPDATE_USER_FISH_COIN", "UPDATE_USER_MEDAL"};
};

using Seen = std::vector<std::string>;

// The recorder is a member, so it is listening before SetUp runs and still during TearDown. Tests
// therefore clear seen just before the action they measure.
struct SetterFixture : TokenFixture {
    Announcements events;
};

}  // namespace

TEST_F(SetterFixture, CreationAnnouncesGoldAndDiamondZero) {
    events.seen.clear();
    MyInfoMgr fresh;
    EXPECT_EQ(events.seen, (Seen{"UPDATE_USER_GOLD 0", "UPDATE_USER_DIAMOND 0"}));
}

TEST_F(SetterFixture, EachSetterStoresAndAnnouncesARiseFirst) {
    struct Step {
        std::function<void(MyInfoMgr&)> set;
        Seen want;
    };
    // All steps act on this one object in order, so each expected value builds on the steps before
    // it. Diamonds go 100, 150, 120: the rise gives a delta of 50 and then the total, the fall
    // gives only the total. Setting gold to 7 twice announces it twice, and 3 beans plus -5 gives
    // -2, with no floor at zero. The medal count does not fit in 32 bits.
    MyInfoMgr me;
    events.seen.clear();
    const Step steps[] = {
        {[](MyInfoMgr& m) { m.SetDiamond(100); },
         {"UPDATE_USER_DIAMOND_DELTA 100", "UPDATE_USER_DIAMOND 100"}},
        {[](MyInfoMgr& m) { m.SetDiamond(150); },
         {"UPDATE_USER_DIAMOND_DELTA 50", "UPDATE_USER_DIAMOND 150"}},
        {[](MyInfoMgr& m) { m.SetDiamond(120); }, {"UPDATE_USER_DIAMOND 120"}},
        {[](MyInfoMgr& m) { m.SetPt(100); }, {"UPDATE_USER_PT_DELTA 100", "UPDATE_USER_PT 100"}},
        {[](MyInfoMgr& m) { m.SetPt(150); }, {"UPDATE_USER_PT_DELTA 50", "UPDATE_USER_PT 150"}},
        {[](MyInfoMgr& m) { m.SetPt(120); }, {"UPDATE_USER_PT 120"}},
        {[](MyInfoMgr& m) { m.SetGold(7); }, {"UPDATE_USER_GOLD 7"}},
        {[](MyInfoMgr& m) { m.SetGold(7); }, {"UPDATE_USER_GOLD 7"}},
        {[](MyInfoMgr& m) { m.SetBeans(3); }, {"UPDATE_USER_BEANS 3"}},
        {[](MyInfoMgr& m) { m.AddBeans(-5); }, {"UPDATE_USER_BEANS -2"}},
        {[](MyInfoMgr& m) { m.AddFishCoin(4); }, {"UPDATE_USER_FISH_COIN 4"}},
        {[](MyInfoMgr& m) { m.SetCash(1.5f); }, {"UPDATE_USER_CASH 1.5"}},
        {[](MyInfoMgr& m) { m.SetMedal(9000000000); }, {"UPDATE_USER_MEDAL 9000000000"}},
    };
    for (const Step& s : steps) {
        events.seen.clear();
        s.set(me);
        EXPECT_EQ(events.seen, s.want);
    }
    EXPECT_EQ(me.diamond(), 120);
    EXPECT_EQ(me.pt(), 120);
    EXPECT_EQ(me.beans(), -2);
}

TEST_F(SetterFixture, TheHeadAddressIsAnnouncedThenStored) {
    MyInfoMgr me;
    // Three outcomes stay distinct: "unset" means the handler never ran, "none" means it ran
    // before the address was stored, and the address itself would mean it was stored first.
    std::string storedWhenAnnounced = "unset";
    client::EventDispatcher::instance().Regist(
        "UPDATE_USER_HEAD_ICON", client::MyEventHandler::Lambda(this, "head", [&](const engine::ValueList&) {
            storedWhenAnnounced = GData::Get(GDataType::MyHeadUrl, "none");
        }));
    me.SetHeadUrl(std::string("http://pic/1.png"));
    // The handler captures locals by reference, so it must be gone before this test returns.
    client::EventDispatcher::instance().UnRegist("UPDATE_USER_HEAD_ICON",
                                                 client::HandlerKey{this, "lambda:head"});
    EXPECT_EQ(storedWhenAnnounced, "none");
    EXPECT_EQ(GData::Get(GDataType::MyHeadUrl, ""), "http://pic/1.png");
    EXPECT_EQ(events.seen.back(), "UPDATE_USER_HEAD_ICON http://pic/1.png");
}

TEST_F(TokenFixture, TheSameTokenIsStoredOnceAndAgainAfterAClear) {
    MyInfoMgr::instance().SetRefreshToken(std::string("tok"));
    const std::string first = GData::Get(GDataType::RefreshToken, "");
    MyInfoMgr::instance().SetRefreshToken(std::string("tok"));
    // Protecting the same token again would give a different text, so equal stored texts show that
    // the second call wrote nothing.
    EXPECT_EQ(GData::Get(GDataType::RefreshToken, ""), first) << "a fresh IV would show a second store";
    MyInfoMgr::instance().ClearLoacalRefreshToken();
    // Clearing must also forget the remembered token. Otherwise this call would be skipped as a
    // repeat and the store would stay empty.
    MyInfoMgr::instance().SetRefreshToken(std::string("tok"));
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "tok");
}

TEST_F(TokenFixture, TheAdvertisingIdIsLoggedMasked) {
    testsupport::LogCapture logs;
    MyInfoMgr me;
    me.SetOaid("a1b2c3d4e5f6");
    EXPECT_EQ(me.oaid(), "a1b2c3d4e5f6");
    // Of the twelve characters the first four stay readable and the other eight become asterisks,
    // while the getter still returns the full id.
    EXPECT_TRUE(logs.Contains("get oaid: a1b2********"));
    EXPECT_FALSE(logs.Contains("c3d4e5f6"));
}
