#include <gtest/gtest.h>

#include "startup/core/Registrations.h"

// Every suite starts as the program does: the layers' components, hooks and
// script classes installed before the first test.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    client::InstallClient();
    return RUN_ALL_TESTS();
}
