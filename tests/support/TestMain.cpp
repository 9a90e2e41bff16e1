#include <gtest/gtest.h>

#include "startup/core/Registrations.h"
#include "support/AndroidProfile.h"

// Every suite starts as the program does: the phone's Java side answering
// from the built-in profile, the layers' components, hooks and script
// classes installed before the first test.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::LoadDefaultAndroidProfile();
    client::InstallClient();
    return RUN_ALL_TESTS();
}
