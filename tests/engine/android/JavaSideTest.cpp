// The emulated Java side: classes bound by name from the profile, typed
// static answers and Java exceptions, recorded calls, and messages to named
// scene objects delivered on the main thread some frames later.
#include <gtest/gtest.h>

#include "engine/android/JavaClass.h"
#include "engine/android/JavaSide.h"
#include "engine/core/SceneObject.h"
#include "support/AndroidProfile.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace engine::android;

namespace {

// Keeps the texts of OnThing in the order they arrive. Returning false tells JavaSide that the
// method is unknown, which it logs as a dropped message.
class Receiver : public engine::Component, public IJavaMessageReceiver {
public:
    bool OnJavaMessage(const std::string& method, const std::string& text) override {
        if (method != "OnThing") return false;
        got.push_back(text);
        return true;
    }
    std::vector<std::string> got;
};

// The keys inside the class are static methods, and the JSON type of a value fixes the type of the
// answer; an object with `throw` raises that exception instead. 5000000000 is past the 32-bit
// range, so it needs the long call.
constexpr const char* kPhone = R"({"classes":{"com.example.Helper":{
    "Name":"phone","Count":7,"Big":5000000000,"Flag":true,"Boom":{"throw":"java.lang.IllegalStateException: boom"}}}})";

TEST(JavaClass, TypedAnswersExceptionsAndRecordedCalls) {
    testsupport::ScopedAndroidProfile phone(kPhone);
    EXPECT_EQ(JavaClass::Bind("com.example.Missing"), nullptr);
    auto helper = JavaClass::Bind("com.example.Helper");
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->CallStaticString("Name", "a", 3), "phone");
    EXPECT_EQ(helper->CallStaticInt("Count"), 7);
    EXPECT_EQ(helper->CallStaticLong("Big"), 5000000000LL);
    EXPECT_TRUE(helper->CallStaticBool("Flag"));
    EXPECT_EQ(helper->CallStaticString("Unlisted"), "") << "a method the profile does not list answers empty";
    EXPECT_THROW(helper->CallStatic("Boom"), JavaException);
    EXPECT_THROW(helper->CallStaticInt("Name"), JavaException) << "an answer of another type";
    auto calls = JavaSide::Calls();
    // Name, Count, Big, Flag, Unlisted, Boom and the second Name: a call is recorded even when it
    // throws or has no listed answer, while the failed Bind leaves nothing.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].method, "Name");
    EXPECT_EQ(calls[0].Arg(0), "a");
    // Arguments are recorded as text, so the integer 3 reads back as "3".
    EXPECT_EQ(calls[0].Arg(1), "3");
    helper->Dispose();
    EXPECT_THROW(helper->CallStatic("Name"), JavaException);
}

TEST(JavaSide, MessagesReachNamedObjectsLaterAndUnknownOnesAreDropped) {
    testsupport::ScopedAndroidProfile phone(kPhone);
    testsupport::FrameDriver frames;
    testsupport::LogCapture logs;
    auto* obj = engine::SceneObject::Create("Target");
    auto* r = obj->AddComponent<Receiver>();
    // The last argument delays the delivery in frames. A message sent without it arrives with the
    // next frame, so "soon" overtakes "late" though it was sent second.
    JavaSide::SendMessage("Target", "OnThing", "late", 3);
    JavaSide::SendMessage("Target", "OnThing", "soon");
    JavaSide::SendMessage("Nobody", "OnThing", "lost");
    JavaSide::SendMessage("Target", "OnOther", "lost too");
    frames.Step();
    EXPECT_EQ(r->got, std::vector<std::string>{"soon"});
    frames.Step(3);
    EXPECT_EQ(r->got, (std::vector<std::string>{"soon", "late"}));
    EXPECT_TRUE(logs.Contains("JavaSide: no scene object \"Nobody\" for OnThing; dropped"));
    EXPECT_TRUE(logs.Contains("JavaSide: \"Target\" has no method OnOther; dropped"));
}

TEST(JavaSide, WithoutAProfileNoClassBinds) {
    testsupport::ScopedAndroidProfile none;
    EXPECT_FALSE(JavaSide::HasProfile());
    EXPECT_EQ(JavaClass::Bind("com.kelvora.orbsdk.AppMiscHelper"), nullptr);
    // Binding reports a missing class by a null pointer, but starting an activity throws.
    EXPECT_THROW(JavaSide::StartActivity(JavaIntent{}), JavaException);
}

}  // namespace
