/*
 * Runs two RPC hosts against each other in memory, without a network. Each host is created with
 * the schema of the requests it receives and attached to the schema of those it sends, so frames
 * packed by one can be dispatched by the other. A request with a session number is remembered, and
 * the response, which names just that number, is matched to its protocol through this record. The
 * tests follow that path from header bytes to decoded data, then cover unmatched packages, script
 * hooks and full game messages.
 */
#include <gtest/gtest.h>

#include "foundation/Error.h"
#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpPacker.h"
#include "net/sproto/SpRpc.h"
#include "support/LogCapture.h"

using namespace client;
using testsupport::LogCapture;
using Bytes = std::vector<uint8_t>;

namespace {

// The client's host, and a peer that speaks the other side of the same
// schemas: it receives what the client sends and sends what the server does.
class SpRpcTest : public ::testing::Test {
protected:
    // The order matters: Create gives a null pointer when the schema lacks the package type, so
    // the pointer is asserted before Attach uses it. The two schemas swap roles between client and
    // server.
    void SetUp() override {
        client = SpRpc::Create(GameSchemas::ServerToClient(), GameSchemas::kPackageType);
        ASSERT_TRUE(client);
        client->Attach(GameSchemas::ClientToServer());
        server = SpRpc::Create(GameSchemas::ClientToServer(), GameSchemas::kPackageType);
        ASSERT_TRUE(server);
        server->Attach(GameSchemas::ServerToClient());
    }

    static Bytes Unpacked(const SpStream& packed) {
        SpStream out;
        EXPECT_TRUE(SpPacker::Unpack(packed, out));
        return out.ToBytes();
    }

    std::unique_ptr<SpRpc> client;
    std::unique_ptr<SpRpc> server;
};

}  // namespace

TEST_F(SpRpcTest, RequestHeaders) {
    // The bytes are little-endian 16-bit words: a field count of 2, then each small value v stored
    // as (v + 1) * 2. 0x012C is 300, so the type is 149, and 0x000C is 12, so the session is 5.
    auto enc = client->EncodeRequest("login_openid2", nullptr, 5);
    ASSERT_TRUE(enc);
    EXPECT_EQ(enc->ToBytes(), (Bytes{0x02, 0x00, 0x2C, 0x01, 0x0C, 0x00}));
    EXPECT_EQ(client->SessionProtocol(5)->Name, "login_openid2");

    // Session 0 means that no answer is expected. The field is left out, so the count drops to 1
    // and just the type remains.
    auto noSession = client->EncodeRequest("login_openid2", nullptr, 0);
    EXPECT_EQ(noSession->ToBytes(), (Bytes{0x01, 0x00, 0x2C, 0x01}));

    // (40000 + 1) * 2 does not fit 16 bits, so the session's word is 0 and the value follows in
    // the data part: a length of 4, then 40 9C 00 00, which is 0x9C40. The type word 0x00C2 is
    // 194, giving tag 96.
    auto wide = client->EncodeRequest("heartbeat", nullptr, 40000);
    EXPECT_EQ(wide->ToBytes(),
              (Bytes{0x02, 0x00, 0xC2, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x40, 0x9C, 0x00, 0x00}));

    auto value = SpObject::Table({"state", 1});
    EXPECT_EQ(client->EncodeRequest("heartbeat", value.get(), 1), nullptr);  // no request type
    EXPECT_EQ(client->EncodeRequest("no_such_protocol", nullptr, 1), nullptr);
    // The Pack calls throw where EncodeRequest returns null for the same mistakes, so callers of
    // the two need different error handling.
    EXPECT_THROW(client->PackRequest("heartbeat", value.get(), 2), Error);
    SpStream dest;
    EXPECT_THROW(client->PackRequestTo("no_such_protocol", nullptr, 3, dest), Error);

    auto lone = SpRpc::Create(GameSchemas::ServerToClient(), "package");
    EXPECT_EQ(lone->EncodeRequest("heartbeat", nullptr, 1), nullptr);  // nothing attached
    EXPECT_EQ(SpRpc::Create(".a {\n}\n", "package"), nullptr);
}

TEST_F(SpRpcTest, RequestAndResponseBothWays) {
    auto gm = SpObject::Table({"cmd", "nwos"});
    // Packing with session 7 also records "gm" under 7 in the client, which the reply below
    // depends on.
    auto frame = client->PackRequest("gm", gm.get(), 7);
    auto got = server->Dispatch(*frame);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Op, SpRpcOp::Request);
    EXPECT_EQ(got->Protocol->Name, "gm");
    EXPECT_EQ(got->Session, 7);
    EXPECT_EQ(SpObject::GetString(got->Data, "cmd"), "nwos");

    // The server is given a session and no protocol name. It must have dispatched the request
    // first, because the type needed to encode this body comes from there.
    auto reply = server->PackResponse(7, SpObject::Table({"ok", true, "msg", "fine"}).get());
    EXPECT_EQ(reply->Position(), 0);
    auto answer = client->Dispatch(*reply);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Op, SpRpcOp::Response);
    EXPECT_EQ(answer->Protocol->Name, "gm");
    EXPECT_TRUE(SpObject::GetBool(answer->Data, "ok"));
    EXPECT_EQ(SpObject::GetString(answer->Data, "msg"), "fine");
    EXPECT_FALSE(answer->LuaHandled);
    EXPECT_EQ(client->SessionProtocol(7), nullptr);  // the entry is gone

    // A push without body.
    auto push = server->PackRequest("heartbeat");
    auto hb = client->Dispatch(*push);
    ASSERT_TRUE(hb);
    EXPECT_EQ(hb->Op, SpRpcOp::Request);
    // Tags belong to one direction: "heartbeat" is 1 when the server sends it, but 96 in the
    // client's own request.
    EXPECT_EQ(hb->Protocol->Tag, 1);
    EXPECT_EQ(hb->Data, nullptr);

    // A request sent without value to a protocol with a request type.
    auto bare = client->PackRequest("heartbeat_pause", nullptr, 9);
    auto hp = server->Dispatch(*bare);
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->Protocol->Name, "heartbeat_pause");
    auto hpReply = server->PackResponse(9, SpObject::Table({"error_code", 3}).get());
    EXPECT_EQ(SpObject::GetInt(client->Dispatch(*hpReply)->Data, "error_code"), 3);
}

TEST_F(SpRpcTest, UnmatchedAndUnknownPackages) {
    LogCapture cap;
    // Encoding with session 0 stores no entry, so a reply that carries 0 has nothing to match.
    // Dispatch logs it and returns an empty result instead of throwing.
    client->EncodeRequest("login_openid2", nullptr, 0);
    auto reply0 = server->PackResponse(0, nullptr);
    EXPECT_FALSE(client->Dispatch(*reply0));
    EXPECT_TRUE(cap.Contains("not contain session: 0"));

    // A push of a tag the client's schema does not know.
    auto header = SpObject::Table({"type", 9999});
    SpStream raw;
    // The header is encoded by hand through the codec, since PackRequest works from protocol names
    // and could not produce an unknown tag.
    ASSERT_TRUE(server->Host().Codec().Encode("package", header.get(), raw));
    auto frame = SpPacker::Pack(raw);
    EXPECT_FALSE(client->Dispatch(*frame));
    EXPECT_TRUE(cap.Contains("not find sproto message id, 9999"));
    // Looked up in both schemas natively: 9999 is in neither.
    EXPECT_FALSE(client->DispatchNative(*frame));

    // A header session sent in 8 bytes reads as 0.
    cap.Clear();
    // The int64_t makes "session" a Long node, and the int read of a Long falls back to 0 with a
    // log entry. The package is still delivered, as its type 1 is known.
    auto wide = SpObject::Table({"type", 1, "session", int64_t{5}});
    SpStream w;
    ASSERT_TRUE(server->Host().Codec().Encode("package", wide.get(), w));
    auto r = client->Dispatch(*SpPacker::Pack(w));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Session, 0);
    EXPECT_TRUE(cap.Contains("SpObject AsInt is Error"));

    // Frames that are not packages.
    SpStream junk = SpStream::FromBytes(Bytes{0xFF});
    EXPECT_THROW(client->Dispatch(junk), Error);
    SpStream empty = SpStream::FromBytes(Bytes{});
    EXPECT_THROW(client->Dispatch(empty), Error);
}

TEST_F(SpRpcTest, ScriptHooksSeePackagesFirst) {
    int requests = 0;
    int responses = 0;
    const SpProtocol* seen = nullptr;
    // A hook returning false has taken the package, and true passes it on to the native path,
    // hence the negation in both hooks.
    bool take = true;
    client->SetScriptHooks({[&](const std::shared_ptr<SpStream>& s, int32_t tag) {
                                ++requests;
                                EXPECT_EQ(tag, 1);
                                return !take;
                            },
                            [&](const std::shared_ptr<SpStream>& s, const SpProtocol* p, int32_t session) {
                                ++responses;
                                seen = p;
                                return !take;
                            }});
    // A request taken by the script yields no result at all, unlike a taken response further down.
    EXPECT_FALSE(client->Dispatch(*server->PackRequest("heartbeat")));
    EXPECT_EQ(requests, 1);

    // Encoding alone records session 11, so the request need not be sent. The server can answer
    // without having seen it because the response has no body.
    client->EncodeRequest("gm", SpObject::Table({"cmd", "x"}).get(), 11);
    auto r = client->Dispatch(*server->PackResponse(11, nullptr));
    ASSERT_TRUE(r);
    // A response taken by the script is still reported with its protocol, so the caller can tell
    // which request was answered. Its data stays undecoded and its session entry is removed.
    EXPECT_TRUE(r->LuaHandled);
    EXPECT_EQ(r->Data, nullptr);
    EXPECT_EQ(r->Protocol->Name, "gm");
    EXPECT_EQ(seen->Name, "gm");
    EXPECT_EQ(client->SessionCount(), 0u);

    // Scripts that encoded a request themselves: unknown tag stores nothing
    // useful, the response goes to them without a protocol.
    LogCapture cap;
    client->RememberSession(12, nullptr, 123456);
    bool found = false;
    // A null protocol can mean an entry without a known protocol or no entry at all; the found
    // flag tells them apart.
    EXPECT_EQ(client->SessionProtocol(12, &found), nullptr);
    EXPECT_TRUE(found);
    // Now the hook declines, so the native path runs, finds no protocol for session 12 and logs
    // it. seen still pointed to "gm" from before, so null proves that the hook was called again.
    take = false;
    EXPECT_FALSE(client->Dispatch(*server->PackResponse(12, nullptr)));
    EXPECT_EQ(seen, nullptr);
    EXPECT_TRUE(cap.Contains("not contain session: 12"));

    // Without a protocol pointer the tag decides: 177 is "gm" in the attached schema. Session 0 is
    // refused even with a valid tag.
    client->RememberSession(13, nullptr, 177);
    EXPECT_EQ(client->SessionProtocol(13)->Name, "gm");
    client->RememberSession(0, nullptr, 177);
    EXPECT_FALSE(client->SessionProtocol(0));
}

TEST_F(SpRpcTest, GameMessagesRoundTrip) {
    // The 3 reserves room and creates no elements: three appends give a list of three, not six.
    auto victims = SpObject::NewArray(3);
    for (int i = 0; i < 3; ++i)
        victims->Append(SpObject::Table(
            {"type", i, "tag_id", 100 + i, "pos", SpObject::Table({"x", 12345, "y", -150000, "z", 200000})}));
    auto net = SpObject::Table({"net_type", 0, "victims", victims, "factor", 10, "frozen", 0, "is_combo_net",
                                0, "violent", false, "count", 2, "fire_enhance", false, "fire_id",
                                SpObject::Array({4, 5})});
    auto got = server->Dispatch(*client->PackRequest("fish_net", net.get()));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Protocol->Tag, 8);
    auto list = SpObject::GetObjectList(got->Data, "victims");
    ASSERT_EQ(list.size(), 3u);
    // The last victim is checked with a negative coordinate, so both the element order and the
    // sign must survive the trip.
    EXPECT_EQ(SpObject::GetVector3(list[2], "pos"), (SpVector3{12345, -150000, 200000}));
    EXPECT_EQ(SpObject::GetList<int32_t>(got->Data, "fire_id"), (std::vector<int32_t>{4, 5}));
    // The default is true on purpose: false can then only come from the transmitted field, not
    // from a missing one.
    EXPECT_FALSE(SpObject::GetBool(got->Data, "violent", true));

    auto fishs = SpObject::NewArray(2);
    // The first row leaves out "fixed_bonus" and the second has it, so rows of one list may differ
    // in the fields they fill.
    fishs->Append(SpObject::Table({"type", 12, "tag_id", 7, "path_id", 300, "quantity", 1}));
    fishs->Append(
        SpObject::Table({"type", 13, "tag_id", 8, "path_id", 301, "quantity", 5, "fixed_bonus", 2}));
    auto spawn =
        client->Dispatch(*server->PackRequest("spawn_fish_classic", SpObject::Table({"fishs", fishs}).get()));
    ASSERT_TRUE(spawn);
    EXPECT_EQ(spawn->Protocol->Tag, 6);
    auto rows = SpObject::GetObjectList(spawn->Data, "fishs");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(SpObject::GetInt(rows[1], "quantity"), 5);
}
