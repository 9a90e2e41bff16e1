/*
 * Runs script snippets in a real LuaState and compares what they return, or what they leave in C++
 * objects, with expected values. The fixture registers a few small types before each of its tests,
 * and its Eval helper runs a chunk and hands back the first result. Tests then follow values over
 * the boundary both ways: through properties, calls, globals, delegates and object handles. Script
 * failures are expected as TracedError, after which the same state is used again. The last two
 * tests build their own LuaState, one because its references must outlive the state, the other to
 * bind scene objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Not derived from Object, so scripts hold it through shared ownership instead of a handle to an
// engine object. Both written constructors bump s_created; an implicit copy would not. The statics
// last for the whole process and carry over from test to test.
struct Counter {
    int value = 0;
    std::string name;
    static inline int s_created = 0;
    static inline std::string s_label = "start";

    Counter() { ++s_created; }
    explicit Counter(int v) : value(v) { ++s_created; }
    // Returns the new total, not the old one: on a value of 5, Add(2) gives 7.
    int Add(int d) { return value += d; }
    // Has its own C++ name so that its address needs no cast to pick an overload; Lua sees it
    // under the name "Add" as well.
    int Add2(int a, int b) { return value += a + b; }
    const std::string& GetName() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    static int Twice(int x) { return 2 * x; }
};

struct Special : Counter {
    double factor = 1.5;
};

// The gap before 7 matters: Auto would be 2 if entries were numbered by position, so a test that
// reads 7 proves that the declared value reaches Lua.
enum class Mode { Off = 0, On = 1, Auto = 7 };

// Derives from Object, so Lua gets a handle and C++ keeps the ownership. ToString supplies the
// part after the colon in tostring, as in "Game.Hero: arthur".
class Actor : public Object {
public:
    explicit Actor(std::string n) : name(std::move(n)) {}
    std::string ToString() const override { return name; }
    // Returns the hit points left and does not stop at zero: 10 less 3 gives 7, and a further hit
    // of 9 would give -2.
    int Hit(int damage) { return hp -= damage; }
    std::string name;
    int hp = 10;
};

class Hero : public Actor {
public:
    using Actor::Actor;
    std::string title = "knight";
};

// A fresh state with the test classes registered.
class BinderTest : public ::testing::Test {
protected:
    // Runs before each test on a fresh state, because gtest builds a new fixture object per test.
    // Base classes are registered ahead of the classes that name them in Base.
    void SetUp() override {
        // Two entries named "Add" form one overload set, told apart by argument count. Lambdas act
        // as members by taking the object as first parameter. "doubled" and "everCreated" have a
        // getter and no setter, which makes them read-only for scripts.
        LuaClass<Counter>(lua, "Game.Counter")
            .Constructor<>()
            .Constructor<int>()
            .Method("Add", &Counter::Add)
            .Method("Add", &Counter::Add2)
            .Method("Twice", [](const Counter& c) { return 2 * c.value; })
            .Property("value", &Counter::value)
            .Property("name", &Counter::GetName, &Counter::SetName)
            .Property("doubled", [](const Counter& c) { return c.value * 2; })
            .Static("TwiceOf", &Counter::Twice)
            .StaticProperty("created", &Counter::s_created)
            .StaticProperty("label", &Counter::s_label)
            .StaticProperty("everCreated", [] { return Counter::s_created; })
            .Constant("kMax", 99);
        LuaClass<Special>(lua, "Game.Special")
            .Base<Counter>()
            .Constructor<>()
            .Property("factor", &Special::factor);
        LuaEnum<Mode>(lua, "Game.Mode")
            .Value("Off", Mode::Off)
            .Value("On", Mode::On)
            .Value("Auto", Mode::Auto);
        // No constructor is registered for Actor or Hero, so the tests create these in C++ and
        // pass them in.
        LuaClass<Actor>(lua, "Game.Actor")
            .Method("Hit", &Actor::Hit)
            .Property("name", &Actor::name)
            .Property("hp", &Actor::hp);
        // Self deliberately returns the base type: the test needs a Hero that is declared as an
        // Actor to come back as the same Lua object. Sum takes a Lua table as a typed vector and a
        // second one as a list of untyped values.
        LuaClass<Hero>(lua, "Game.Hero")
            .Base<Actor>()
            .Property("title", &Hero::title)
            .Method("Self", [](Hero& h) -> Actor& { return h; })
            .Method("Sum", [](const Hero&, const std::vector<int>& v, const ValueList& extra) {
                int sum = 0;
                for (int x : v) sum += x;
                return sum + static_cast<int>(extra.size());
            });
        lua.Function("Game.ModeName",
                     [](Mode m) { return m == Mode::Auto ? std::string("auto") : std::string("other"); });
    }

    // Keeps the first result only and gives a nil Value when the chunk returns nothing. A script
    // error is not caught here; it leaves as an exception and fails the test.
    Value Eval(const std::string& code) {
        auto r = lua.DoString(code);
        return r.empty() ? Value() : r[0];
    }

    // Outlives the locals of a test body, so a function registered with by-reference captures must
    // not be called once that body has returned.
    LuaState lua;
};

}  // namespace

TEST_F(BinderTest, ClassesMethodsPropertiesStaticsAndEnums) {
    EXPECT_EQ(Eval("local c = Game.Counter.New(5); c:Add(2); return c.value").AsInt(), 7);
    EXPECT_EQ(Eval("local c = Game.Counter.New(1); return c:Add(2, 3)").AsInt(), 6);  // overload by count
    // Method and getter each give 2 * 4, so the sum is 16.
    EXPECT_EQ(Eval("local c = Game.Counter.New(); c.value = 4; return c:Twice() + c.doubled").AsInt(), 16);
    EXPECT_EQ(Eval("local c = Game.Counter.New(); c.name = 'abc'; return c.name").AsString(), "abc");
    EXPECT_EQ(Eval("return Game.Counter.TwiceOf(21)").AsInt(), 42);
    EXPECT_EQ(Eval("return Game.Counter.kMax").AsInt(), 99);
    // Written from C++ after registration: the script has to see "native" and not "start", which
    // shows that the property is bound to the variable itself and not to a copy taken at
    // registration.
    Counter::s_label = "native";
    EXPECT_EQ(Eval("local old = Game.Counter.label; Game.Counter.label = 'lua'; return old").AsString(),
              "native");
    EXPECT_EQ(Counter::s_label, "lua");
    // The counter has already been raised by other objects, so the test compares with a value read
    // just before. The second check creates nothing and therefore expects the same number.
    int before = Counter::s_created;
    EXPECT_EQ(Eval("Game.Counter.New(); return Game.Counter.created").AsInt(), before + 1);
    EXPECT_EQ(Eval("return Game.Counter.everCreated").AsInt(), before + 1);
    EXPECT_EQ(Eval("return Game.Mode.Auto").AsInt(), 7);
    EXPECT_EQ(Eval("return Game.ModeName(Game.Mode.Auto)").AsString(), "auto");
    // Members of a registered base.
    EXPECT_EQ(Eval("local s = Game.Special.New(); s:Add(3); return s.value * s.factor").AsNumber(), 4.5);
}

TEST_F(BinderTest, BadUseRaisesLuaErrorsWithClearMessages) {
    struct Case {
        const char* code;
        // Only a part of the message is compared, so script positions or other text around it may
        // change freely.
        const char* fragment;
    };
    // 0/0 is NaN, a number with no integer value. With '.' in place of ':' the 5 lands where the
    // object belongs. Three arguments match neither Add, which take one and two.
    const Case cases[] = {
        {"Game.Counter.New(1):Add('x')", "number expected, got string"},
        {"Game.Counter.New(1):Add(0/0)", "integer-sized number expected"},
        {"Game.Counter.New(1).Add(5)", "call methods with ':'"},
        {"Game.Counter.New(1):Add(1, 2, 3)", "no overload of 'Game.Counter:Add'"},
        {"local c = Game.Counter.New(); c.doubled = 3", "read-only"},
        {"local c = Game.Counter.New(); c.nothing = 3", "has no property 'nothing'"},
        {"Game.Counter.everCreated = 5", "read-only"},
    };
    for (const auto& c : cases) {
        try {
            lua.DoString(c.code);
            // ADD_FAILURE records the failure and lets the loop go on, where FAIL would leave the
            // test and skip the remaining cases.
            ADD_FAILURE() << c.code << " raised nothing";
        } catch (const TracedError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos)
                << c.code << ": " << e.what();
        }
    }
    // The state stays usable after errors.
    EXPECT_EQ(Eval("return 1 + 1").AsInt(), 2);
}

TEST_F(BinderTest, HandlesFollowRefAndReadAsGoneAfterDestroy) {
    // C++ is the sole owner; the global set below must not keep the hero alive, or the second half
    // of the test could not work.
    auto hero = std::make_unique<Hero>("arthur");
    Actor* seen = nullptr;
    lua.Function("Game.Take", [&](Actor* a) { seen = a; });
    lua.SetGlobal("hero", Value(hero.get()));
    // Dynamic class, inherited members, identity of the same object.
    EXPECT_EQ(Eval("return hero.title .. ':' .. hero.name .. ':' .. hero:Hit(3)").AsString(),
              "knight:arthur:7");
    // The same object goes in again under its base type. rawequal ignores any __eq metamethod, so
    // it is true only if both globals hold the very same Lua value.
    lua.SetGlobal("again", Value(static_cast<Actor*>(hero.get())));
    EXPECT_TRUE(Eval("return rawequal(hero, again)").AsBool());
    EXPECT_EQ(Eval("return tostring(hero)").AsString(), "Game.Hero: arthur");
    EXPECT_TRUE(Eval("return rawequal(hero:Self(), hero)").AsBool());
    // The numbers add up to 6 and the second table adds its size of 2, giving 8.
    EXPECT_EQ(Eval("return hero:Sum({1, 2, 3}, {'a', 'b'})").AsInt(), 8);
    EXPECT_FALSE(Eval("return IsNull(hero)").AsBool());
    lua.DoString("Game.Take(hero)");
    EXPECT_EQ(seen, hero.get());

    hero.reset();  // the object is gone; the script still holds its handle
    EXPECT_TRUE(Eval("return IsNull(hero)").AsBool());
    // The inner catch checks the text and rethrows, so that EXPECT_THROW can still check the type.
    EXPECT_THROW(
        {
            try {
                lua.DoString("return hero.name");
            } catch (const TracedError& e) {
                EXPECT_NE(std::string(e.what()).find("destroyed Game.Hero"), std::string::npos) << e.what();
                throw;
            }
        },
        TracedError);
    EXPECT_THROW(lua.DoString("hero:Hit(1)"), TracedError);
    // seen still holds the old address from the earlier call, so reading null afterwards also
    // proves that the function ran.
    lua.DoString("Game.Take(hero)");
    EXPECT_EQ(seen, nullptr);  // native code receives null, never a dangling pointer
    // C++ reads nil although the Lua global still holds its handle, as the tostring check after it
    // shows.
    EXPECT_TRUE(lua.GetGlobal("hero").IsNil());
    EXPECT_EQ(Eval("return tostring(hero)").AsString(), "Game.Hero: destroyed");
    // The global still refers to the handle, so it must go on reading as gone after this cleanup.
    lua.ReleaseUnreferenced();
    EXPECT_TRUE(Eval("return IsNull(hero)").AsBool());
}

TEST_F(BinderTest, CollectorReleasesWhatScriptsNoLongerReference) {
    auto shared = std::make_shared<Counter>(3);
    std::weak_ptr<Counter> weak = shared;
    // Moves the only strong reference out to Lua, leaving shared empty; from then on the weak
    // pointer tells whether Lua still holds the object. A second call would return null.
    lua.Function("Game.Keep", [&]() { return std::move(shared); });
    lua.DoString("kept = Game.Keep(); kept:Add(1)");
    EXPECT_EQ(weak.lock()->value, 4);
    lua.Collect();
    EXPECT_FALSE(weak.expired());  // still referenced by the global
    lua.DoString("kept = nil");
    lua.Collect();
    EXPECT_TRUE(weak.expired());

    // A delegate made from a Lua function holds it until released.
    std::function<int(int)> delegate;
    // The function uses the local base, which nothing but the delegate keeps reachable. A
    // collection followed by 5 + 10 = 15 shows that both survived.
    lua.Function("Game.SetDelegate", [&](std::function<int(int)> f) { delegate = std::move(f); });
    lua.DoString("local base = 10; Game.SetDelegate(function(x) return x + base end)");
    lua.Collect();
    EXPECT_EQ(delegate(5), 15);
    lua.DoString("Game.SetDelegate(function() error('inside delegate') end)");
    // The error is raised inside Lua, yet reaches the C++ caller through a plain std::function
    // call.
    EXPECT_THROW(delegate(1), TracedError);
    delegate = nullptr;

    // A native function handed to Lua is called back with its arguments.
    std::function<std::string(std::string, int)> native = [](std::string s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Returns a copy of native, so Lua gets a function object of its own. A count of 3 repeats
    // 'ab' to "ababab".
    lua.Function("Game.GetRepeater", [&]() { return native; });
    EXPECT_EQ(Eval("return Game.GetRepeater()('ab', 3)").AsString(), "ababab");
}

TEST_F(BinderTest, ValuesCrossBothWays) {
    auto actor = std::make_unique<Actor>("a1");
    lua.DoString("function Echo2(...) return ... end");
    auto box = Value::Native(std::make_shared<Counter>(8));
    // The leading nil checks that positions are kept. 2^40 does not fit 32 bits but is well below
    // 2^53, so a double carries it exactly; 2.5 and 0.25 are exact too.
    ValueList in{Value(),     Value(true), Value(3),      Value(std::int64_t{1} << 40),
                 Value(2.5f), Value(0.25), Value("text"), Value(actor.get()),
                 box};
    auto out = lua.Call("Echo2", in);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), in.size());
    EXPECT_TRUE((*out)[0].IsNil());
    EXPECT_TRUE((*out)[1].AsBool());
    EXPECT_EQ((*out)[2].kind(), Value::Kind::Double);  // Lua numbers are doubles
    EXPECT_EQ((*out)[2].AsInt(), 3);
    EXPECT_EQ((*out)[3].AsLong(), std::int64_t{1} << 40);
    EXPECT_EQ((*out)[4].AsNumber(), 2.5);
    EXPECT_EQ((*out)[6].AsString(), "text");
    EXPECT_EQ((*out)[7].AsObject(), actor.get());
    ASSERT_TRUE((*out)[8].AsNative<Counter>());
    // Compares addresses: the Counter must come back as the same shared object, not as a copy.
    EXPECT_EQ((*out)[8].AsNative<Counter>().get(), box.AsNative<Counter>().get());

    // Tables and functions come back as references and go back in as the same Lua value.
    lua.DoString("tbl = { x = 1, 'first' }");
    // 'first' has no key of its own, so Lua stores it at index 1, next to the named key x.
    Value tv = lua.GetGlobal("tbl");
    auto ref = tv.AsNative<ScriptValue>();
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->IsTable());
    EXPECT_EQ(ref->Get("x").AsInt(), 1);
    EXPECT_EQ(ref->Get(1).AsString(), "first");
    ref->Set("y", Value("set natively"));
    EXPECT_EQ(Eval("return tbl.y").AsString(), "set natively");
    auto same = lua.Call("Echo2", {tv});
    lua.SetGlobal("back", (*same)[0]);
    EXPECT_TRUE(Eval("return rawequal(tbl, back)").AsBool());
}

TEST_F(BinderTest, DottedCallsReturnResultLists) {
    testsupport::LogCapture log;
    lua.DoString(R"(
        Network = { Inner = {} }
        function Network.Inner.Sum(a, b) return a + b, 'done' end
        function Network.Nothing() end
    )");
    auto r = lua.Call("Network.Inner.Sum", {Value(2), Value(3)});
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 2u);
    EXPECT_EQ((*r)[0].AsInt(), 5);
    EXPECT_EQ((*r)[1].AsString(), "done");
    // A function without results gives an engaged but empty list, which keeps "returned nothing"
    // apart from "not found".
    auto none = lua.Call("Network.Nothing");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    // Covers a missing last name, a missing first table, a table where a function is needed, an
    // empty name between dots and an empty path. Each gives an empty result and does not throw.
    for (const char* missing : {"Network.Missing", "Nope.Sum", "Network.Inner", "Network..Sum", ""}) {
        EXPECT_FALSE(lua.Call(missing)) << missing;
    }
    EXPECT_TRUE(log.Contains("LuaState: no Lua function Network.Missing"));
    EXPECT_FALSE(lua.Call("Network.Missing", {}, false));

    ScriptValue fn = lua.GetFunction("Network.Inner.Sum");
    ASSERT_TRUE(fn.IsFunction());
    EXPECT_EQ(fn.Call({Value(1), Value(1)})[0].AsInt(), 2);
    fn.Release();
    EXPECT_FALSE(fn.IsValid());
    EXPECT_FALSE(lua.GetFunction("Network.Missing", false).IsValid());

    // Gives -1 unless exactly two arguments arrive, so lost or extra arguments cannot pass for a
    // product.
    ScriptValue callback = lua.NewFunction([](const ValueList& args) {
        return ValueList{Value(args.size() == 2 ? args[0].AsNumber() * args[1].AsNumber() : -1.0)};
    });
    // Neither the fixture nor this test makes a Native table first; setting the dotted name has to
    // be enough.
    lua.SetGlobal("Native.Mul", callback.ToValue());
    EXPECT_EQ(Eval("return Native.Mul(6, 7)").AsInt(), 42);
}

TEST_F(BinderTest, LuaErrorsBecomeTracedErrorsWithTraceback) {
    lua.DoString(R"(
        local function inner() error('boom') end
        function Outer() inner() end
        function Update(dt, unscaled) lastDt = dt; lastUnscaled = unscaled end
    )");
    try {
        lua.Call("Outer");
        FAIL() << "no error";
    } catch (const TracedError& e) {
        EXPECT_NE(std::string(e.what()).find("boom"), std::string::npos);
        EXPECT_NE(e.StackTrace().find("stack traceback"), std::string::npos);
        EXPECT_NE(e.StackTrace().find("in function 'inner'"), std::string::npos) << e.StackTrace();
        EXPECT_NE(e.StackTrace().find("(string):3"), std::string::npos) << e.StackTrace();
    }
    // Checks that the failed call left nothing on the Lua stack, since leftovers would pile up
    // with each error.
    EXPECT_EQ(lua_gettop(lua.L()), 0);
    EXPECT_THROW(lua.DoString("this is not lua"), TracedError);
    // An error value need not be a string; a table must end up as the same exception type.
    EXPECT_THROW(lua.DoString("error({})"), TracedError);

    // Both numbers are exact in binary, so they survive the way from float to double and can be
    // compared with EXPECT_EQ.
    lua.Update(0.5f, 0.25f);
    EXPECT_EQ(lua.GetGlobal("lastDt").AsNumber(), 0.5);
    EXPECT_EQ(lua.GetGlobal("lastUnscaled").AsNumber(), 0.25);
    lua.LateUpdate();  // not defined: nothing happens
    lua.DoString("function FixedUpdate(dt) error('fixed failed') end");
    try {
        lua.FixedUpdate(0.02f);
        FAIL() << "no error";
    } catch (const TracedError& e) {
        EXPECT_NE(std::string(e.what()).find("fixed failed"), std::string::npos);
        EXPECT_NE(e.StackTrace().find("(string):1"), std::string::npos) << e.StackTrace();
    }
    EXPECT_EQ(lua_gettop(lua.L()), 0);
}

TEST(LuaStateTest, ReferencesOutliveTheirStateSafely) {
    // Declared outside the block, so both references are still there when the state is destroyed
    // at its closing brace.
    ScriptValue table;
    std::function<void()> delegate;
    {
        LuaState lua;
        lua.Function("Set", [&](std::function<void()> f) { delegate = std::move(f); });
        lua.DoString("Set(function() end)");
        table = lua.NewTable();
        EXPECT_TRUE(table.IsValid());
    }
    EXPECT_FALSE(table.IsValid());
    // After the state is gone, reading gives nil while calling throws, and Release must still be
    // accepted.
    EXPECT_TRUE(table.Get("x").IsNil());
    EXPECT_THROW(table.Call(), std::runtime_error);
    EXPECT_THROW(delegate(), std::runtime_error);
    table.Release();
}

TEST(LuaSceneHandleTest, SceneObjectsReadAsGoneAfterDestroyAtTheEndOfTheFrame) {
    // Declared before the state, so the state is destroyed first and the frame driver after it.
    testsupport::FrameDriver frames;
    LuaState lua;
    LuaClass<SceneObject>(lua, "Game.SceneObject")
        .Property("name", &SceneObject::name, &SceneObject::SetName)
        .Method("SetActive", &SceneObject::SetActive)
        .Property("activeSelf", &SceneObject::activeSelf)
        .Property("parent", &SceneObject::parent)
        .Static("Create",
                [](std::string name, SceneObject* parent) { return SceneObject::Create(name, parent); });
    lua.Function("Game.Destroy", [](Object* o) { Destroy(o); });

    SceneObject* root = SceneObject::Create("Root");
    lua.SetGlobal("root", Value(root));
    // The rename goes through the bound setter; finding "Renamed" from C++ proves that it reached
    // the real object.
    lua.DoString(
        "child = Game.SceneObject.Create('Child', root) child.name = 'Renamed' child:SetActive(false)");
    SceneObject* child = root->Find("Renamed");
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(lua.DoString("return rawequal(child.parent, root)")[0].AsBool());

    lua.DoString("Game.Destroy(root)");
    // Destroy takes effect at the end of the frame: until then the handle is
    // still usable, afterwards it reads as gone (the child with its parent).
    EXPECT_FALSE(lua.DoString("return IsNull(child)")[0].AsBool());
    frames.Step();
    EXPECT_TRUE(lua.DoString("return IsNull(root) and IsNull(child)")[0].AsBool());
    EXPECT_THROW(lua.DoString("return child.name"), TracedError);
    // The destroyed root arrives as a null parent, so the new object is created without one and
    // its parent reads as nil.
    EXPECT_TRUE(lua.DoString("return Game.SceneObject.Create('Other', root).parent == nil")[0].AsBool());
    lua.ReleaseUnreferenced();
    lua.Collect();
}
