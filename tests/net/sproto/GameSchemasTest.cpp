/*
 * Parses the client's two protocol schemas, one for each direction, and pins down their contents.
 * Count sums up a whole schema, which shows lost or added protocols, and Field turns one field
 * into a short text that is easy to compare. The counts and tags are exact, so a change to a
 * schema text must be matched here.
 */
#include <gtest/gtest.h>

#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpTypeManager.h"

using namespace client;

namespace {

// neither counts protocols with no request and no response. minTag starts far above the tags in
// use, so the first protocol replaces it.
struct Counts {
    size_t protocols = 0, requests = 0, responses = 0, neither = 0;
    int minTag = 1 << 30, maxTag = 0;
};

Counts Count(const SpTypeManager& m) {
    Counts c;
    for (auto& [tag, p] : m.Protocols()) {
        ++c.protocols;
        c.requests += p->Request ? 1 : 0;
        c.responses += p->Response ? 1 : 0;
        c.neither += !p->Request && !p->Response ? 1 : 0;
        c.minTag = std::min(c.minTag, tag);
        c.maxTag = std::max(c.maxTag, tag);
    }
    return c;
}

// The text is the tag, a star for an array and the type name, as in 8 *integer. A missing type or
// field gives a dash, and a field whose type is not resolved gives a question mark.
std::string Field(SpType* t, const char* name) {
    SpField* f = t ? t->GetField(name) : nullptr;
    if (!f) return "-";
    return std::to_string(f->Tag) + (f->IsArray ? " *" : " ") + (f->Type() ? f->Type()->Name : "?");
}

}  // namespace

TEST(GameSchemas, ServerToClientText) {
    auto m = SpTypeManager::Parse(GameSchemas::ServerToClient());
    Counts c = Count(*m);
    EXPECT_EQ(c.protocols, 795u);
    EXPECT_EQ(c.requests, 680u);
    EXPECT_EQ(c.responses, 0u);
    EXPECT_EQ(c.minTag, 1);
    EXPECT_EQ(c.maxTag, 1084);
    // No pending types means that the type names used by the fields were all resolved.
    EXPECT_EQ(m->PendingTypeCount(), 0u);
    EXPECT_EQ(GameSchemas::ServerToClient().front(), '\n');

    struct Case {
        const char* name;
        int tag;
    } cases[] = {{"heartbeat", 1},
                 {"spawn_fish_classic", 6},
                 {"table_fish_net_result", 30},
                 {"tss_anti_data", 119},
                 {"classic_list", 42},
                 {"gold_rank_partial", 420},
                 {"prob_opp_sync_event", 342}};
    for (auto& k : cases) {
        auto* p = m->GetProtocolByName(k.name);
        ASSERT_NE(p, nullptr) << k.name;
        EXPECT_EQ(p->Tag, k.tag) << k.name;
    }
    // Without a request block Request is null; heartbeat_pause in the other schema differs, as its
    // request exists but has no fields.
    EXPECT_FALSE(m->GetProtocolByName("heartbeat")->Request);
    EXPECT_FALSE(m->GetProtocolByName("gold_rank_partial_begin")->Request);
    EXPECT_EQ(Field(m->GetType("package"), "session"), "1 integer");
    EXPECT_EQ(Field(m->GetType("fish_victim"), "transform_info"), "8 fish_transform");
    EXPECT_EQ(Field(m->GetProtocolByTag(6)->Request.get(), "fishs"), "0 *spawn_fish_info_classic");
    EXPECT_EQ(Field(m->GetProtocolByTag(119)->Request.get(), "data"), "0 string");
}

// Tags belong to one direction: heartbeat is 96 here but 1 in the server's schema. The counts also
// fit together: 1279 protocols less the 5 with neither part leave 1274, and 1230 requests plus
// 1235 responses make 2465, so 1191 protocols have both.
TEST(GameSchemas, ClientToServerText) {
    auto m = SpTypeManager::Parse(GameSchemas::ClientToServer());
    Counts c = Count(*m);
    EXPECT_EQ(c.protocols, 1279u);
    EXPECT_EQ(c.requests, 1230u);
    EXPECT_EQ(c.responses, 1235u);
    EXPECT_EQ(c.neither, 5u);
    EXPECT_EQ(c.minTag, 2);
    EXPECT_EQ(c.maxTag, 9023);
    EXPECT_EQ(m->PendingTypeCount(), 0u);
    EXPECT_NE(m->GetType("hist_property"), nullptr);
    EXPECT_NE(m->GetType("sns_mail_hist_item"), nullptr);

    struct Case {
        const char* name;
        int tag;
    } cases[] = {{"network_latency", 2},
                 {"fire", 7},
                 {"fish_net", 8},
                 {"heartbeat", 96},
                 {"login_openid2", 149},
                 {"tss_anti_data", 167},
                 {"gm", 177},
                 {"heartbeat_pause", 283},
                 {"heartbeat_resume", 284},
                 {"get_freeflow_info", 566},
                 {"get_update_info", 1182},
                 {"upload_msg", 1784},
                 {"google_pay_begin", 9001},
                 {"refresh_noble_point_exp", 9023}};
    for (auto& k : cases) {
        auto* p = m->GetProtocolByName(k.name);
        ASSERT_NE(p, nullptr) << k.name;
        EXPECT_EQ(p->Tag, k.tag) << k.name;
    }
    auto* hb = m->GetProtocolByName("heartbeat");
    EXPECT_FALSE(hb->Request);
    EXPECT_FALSE(hb->Response);
    EXPECT_FALSE(m->GetProtocolByName("fish_net")->Response);
    EXPECT_FALSE(m->GetProtocolByName("week_sign")->Request);
    auto* pause = m->GetProtocolByName("heartbeat_pause");
    // Asserted, because the next line dereferences the request.
    ASSERT_TRUE(pause->Request);
    EXPECT_FALSE(pause->Request->HasFields());
    EXPECT_EQ(Field(pause->Response.get(), "error_code"), "0 integer");

    SpType* login = m->GetProtocolByName("login_openid2")->Request.get();
    EXPECT_EQ(login->FieldNames()->size(), 20u);
    EXPECT_EQ(Field(login, "login_mode"), "19 integer");
    SpType* loginResp = m->GetProtocolByName("login_openid2")->Response.get();
    EXPECT_EQ(Field(loginResp, "accountInfo"), "1 account_info");
    // Looked up by tag instead of by name: a tag that the type does not use gives null.
    EXPECT_EQ(m->GetType("account_info")->GetField(1), nullptr);
    EXPECT_EQ(Field(m->GetProtocolByTag(8)->Request.get(), "victims"), "1 *fish_victim");
    EXPECT_EQ(Field(m->GetProtocolByTag(8)->Request.get(), "fire_id"), "8 *integer");
    EXPECT_EQ(Field(m->GetType("freeflow_info"), "dx_list"), "2 *freeflow_net_info");
    EXPECT_EQ(Field(m->GetProtocolByTag(177)->Response.get(), "ok"), "0 boolean");
}
