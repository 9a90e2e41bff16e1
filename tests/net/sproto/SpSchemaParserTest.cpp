/*
 * Feeds small schema texts to the parser and inspects the types and protocols that result. Fields
 * sit in a table indexed by their tag, and a field's type name is resolved to a type object, which
 * may be declared later in the text. The cases cover regular syntax, duplicates, nesting, bad tags
 * and type names that stay unresolved, and the last test drives the field table directly.
 */
#include <gtest/gtest.h>

#include "foundation/Error.h"
#include "net/sproto/SpTypeManager.h"

using namespace client;

namespace {

// FieldNames gives a null pointer for a type without fields; this turns it into an empty list so
// that results can be compared directly.
std::vector<std::string> Names(const SpType* t) {
    auto n = t->FieldNames();
    return n ? *n : std::vector<std::string>{};
}

}  // namespace

TEST(SpSchemaParser, ReadsStructuresProtocolsAndFieldLines) {
    // The text mixes line endings and spacing around the colon on purpose, and lists tags out of
    // order, with 18 before 3 and 1. An asterisk before the type name marks an array.
    auto m = SpTypeManager::Parse(
        "\r\n.point {\r\n\tx 0 : integer\n\ty 1 :integer\n\tz 2 : integer\n}\n"
        ".fire_rec {\n\tid 0 :integer\n\tgun_id 18 : *integer\n\tpos 3 : point\n\tname 1 : string\n}\n"
        "heartbeat 1 {}\n"
        "gm 177 {\n\trequest {\n\t\tcmd 0 : string\n\t}\n\tresponse {\n\t\tok 0 : boolean\n\t\tmsg 1 : "
        "string\n\t}\n}\n"
        "pause 283 {\n\trequest {\n\t}\n}\n");
    SpType* fire = m->GetType("fire_rec");
    ASSERT_NE(fire, nullptr);
    // The highest tag is 18, so the table has 19 slots, 0 to 18, most of them empty. Code that
    // walks Fields must expect null entries.
    EXPECT_EQ(fire->Fields.size(), 19u);
    EXPECT_EQ(fire->GetField(0)->TypeName, "integer");
    EXPECT_TRUE(fire->GetField("gun_id")->IsArray);
    // For an array field, Type is the type of one element; IsArray alone tells that it is a list.
    EXPECT_EQ(fire->GetField("gun_id")->Type(), m->Integer());
    EXPECT_EQ(fire->GetField("pos")->Type(), m->GetType("point"));
    EXPECT_EQ(fire->GetField(2), nullptr);  // skipped tag: empty slot
    EXPECT_EQ(fire->GetField(-1), nullptr);
    EXPECT_EQ(fire->GetField(19), nullptr);
    // Names come in tag order 0, 1, 3, 18 and not in the order of the text, with the empty slots
    // skipped.
    EXPECT_EQ(Names(fire), (std::vector<std::string>{"id", "name", "pos", "gun_id"}));

    SpProtocol* hb = m->GetProtocolByName("heartbeat");
    ASSERT_NE(hb, nullptr);
    EXPECT_EQ(hb->Tag, 1);
    EXPECT_FALSE(hb->Request);
    EXPECT_FALSE(hb->Response);

    SpProtocol* gm = m->GetProtocolByTag(177);
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->Request->Name, "gm.request");
    EXPECT_EQ(gm->Response->GetField("msg")->Tag, 1);
    // Request and response blocks are also registered as ordinary types under the protocol's name,
    // and both ways lead to the same object.
    EXPECT_EQ(m->GetType("gm.response"), gm->Response.get());

    // An empty request block is a request type without fields.
    SpProtocol* pause = m->GetProtocolByName("pause");
    ASSERT_TRUE(pause->Request);
    EXPECT_FALSE(pause->Request->HasFields());
    EXPECT_EQ(pause->Request->FieldNames(), nullptr);
    EXPECT_FALSE(pause->Response);
}

TEST(SpSchemaParser, OrderDuplicatesAndLateTypes) {
    // Tag 27 comes before 20 and 21, so later fields must land in slots that already exist. "p 8"
    // repeats a name and "q 7" repeats a tag, and either is enough to drop a protocol.
    auto m = SpTypeManager::Parse(
        ".a {\n\tlate 0 : b\n\tf27 27 : integer\n\tf20 20 : string\n\tf21 21 : string\n\tdup 5 : integer\n"
        "\tdup2 5 : string\n}\n"
        ".a {\n\tother 0 : integer\n}\n"
        ".b {\n\tv 0 : integer\n}\n"
        "p 7 {\n}\np 8 {\n}\nq 7 {\n}\n");
    SpType* a = m->GetType("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetField(20)->Name, "f20");
    EXPECT_EQ(a->GetField(21)->Name, "f21");
    EXPECT_EQ(a->GetField(5)->Name, "dup2");                  // the later field of a tag wins
    EXPECT_EQ(a->GetField("other"), nullptr);                 // the second declaration is dropped
    EXPECT_EQ(a->GetField("late")->Type(), m->GetType("b"));  // declared further down
    EXPECT_EQ(m->GetProtocolByTag(7)->Name, "p");             // duplicate name and tag dropped
    EXPECT_EQ(m->GetProtocolByName("q"), nullptr);
    EXPECT_EQ(m->ProtocolCount(), 1u);
}

TEST(SpSchemaParser, NestingAndMalformedHeaders) {
    // A nested block with a leading dot keeps its bare name, while one without it is prefixed by
    // its parent, as in "x.y".
    auto m = SpTypeManager::Parse(
        ".outer {\n\t.inner {\n\t\tv 0 : integer\n\t}\n\tw 0 : inner\n}\n"
        ".x {\n\ty {\n\t}\n}\n"
        "bad  5 {\n\trequest {\n\t\tk 0 : integer\n\t}\n}\n");
    EXPECT_NE(m->GetType("inner"), nullptr);  // leading dot: top-level name
    EXPECT_EQ(m->GetType("outer")->GetField("w")->Type(), m->GetType("inner"));
    EXPECT_NE(m->GetType("x.y"), nullptr);
    // Two blanks: no protocol; its block becomes a top-level "request".
    EXPECT_EQ(m->ProtocolCount(), 0u);
    EXPECT_NE(m->GetType("request"), nullptr);
}

TEST(SpSchemaParser, EmptyTextAndBadTags) {
    auto m = SpTypeManager::Parse("");
    // Even an empty text leaves four resolved types, the built-in ones, so counts of resolved
    // types start from 4.
    EXPECT_EQ(m->ResolvedTypeCount(), 4u);
    EXPECT_EQ(m->ProtocolCount(), 0u);
    EXPECT_TRUE(m->IsBuiltIn(m->GetType("bytes")));
    EXPECT_FALSE(m->IsBuiltIn(nullptr));

    // In order: a word instead of a number, a tag that is too large, a negative one, one beyond 32
    // bits, and digits followed by a letter. The last shows that the whole word must be a number.
    for (const char* text : {".a {\n\tx zero : integer\n}\n", ".a {\n\tx 40000 : integer\n}\n",
                             ".a {\n\tx -1 : integer\n}\n", "p 99999999999 {\n}\n", "p 1x {\n}\n"}) {
        EXPECT_THROW(SpTypeManager::Parse(text), Error) << text;
    }
}

TEST(SpSchemaParser, UnresolvedFieldStaysPending) {
    auto m = SpTypeManager::Parse(".a {\n\tx 0 : nowhere\n\ty 1 : integer\n}\n");
    SpType* a = m->GetType("a");
    ASSERT_NE(a, nullptr);
    // An unknown type name does not fail the parse. The field's Type stays null and the enclosing
    // type is counted as pending, yet it can still be found by name, so users must check Type
    // before following it.
    EXPECT_EQ(a->GetField("x")->Type(), nullptr);
    EXPECT_EQ(m->PendingTypeCount(), 1u);
    EXPECT_EQ(m->FindType("a"), a);
}

TEST(SpType, AddFieldBounds) {
    SpType t("t", 2);
    // A tag may exceed the current table size by at most 256. With 2 slots, 258 is accepted and
    // the table grows to 259, while 259 is refused and the table keeps its size.
    EXPECT_NO_THROW(t.AddField(std::make_shared<SpField>("ok", 258, "integer", false)));
    EXPECT_EQ(t.Fields.size(), 259u);
    SpType u("u", 2);
    EXPECT_THROW(u.AddField(std::make_shared<SpField>("far", 259, "integer", false)), Error);
    EXPECT_EQ(u.Fields.size(), 2u);
    SpType v("v");
    v.AddField(std::make_shared<SpField>("a", 0, "integer", false));
    v.AddField(std::make_shared<SpField>("b", 0, "string", false));
    EXPECT_EQ(v.GetField(0)->Name, "b");
}
