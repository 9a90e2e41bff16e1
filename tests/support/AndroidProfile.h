#pragma once

#include <string>

namespace testsupport {

// The phone every test program starts with: the built-in profile the
// client ships (resources/builtin/android_profile.json).
void LoadDefaultAndroidProfile();

// A profile of the test's own while alive (none: no Java side at all); the
// default one again afterwards, with the SDK's sessions and calls forgotten.
class ScopedAndroidProfile {
public:
    explicit ScopedAndroidProfile(const std::string& json);
    ScopedAndroidProfile();  // no Java side
    ~ScopedAndroidProfile();
    ScopedAndroidProfile(const ScopedAndroidProfile&) = delete;
    ScopedAndroidProfile& operator=(const ScopedAndroidProfile&) = delete;
};

}  // namespace testsupport
