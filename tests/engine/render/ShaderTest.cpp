/*
 * Loads shader lists from JSON files and checks what reaches the registry and what the error says.
 * The registry is static and outlives a test, so it is cleared before each list written to a
 * temporary directory is loaded.
 */
#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "support/TempDir.h"

namespace {

using engine::Shader;
using testsupport::TempDir;

TEST(ShaderTest, AListFileAddsItsShadersWithTheirQueues) {
    Shader::Clear();
    TempDir dir;
    auto path = dir.Write("shaders.json", R"([{"name": "Custom/A", "renderQueue": 3000}, {"name": "B"}])");
    std::string error;
    ASSERT_TRUE(Shader::AddFromFile(path.string(), &error)) << error;
    ASSERT_TRUE(Shader::Find("Custom/A"));
    EXPECT_EQ(Shader::Find("Custom/A")->renderQueue(), 3000);
    // An entry without a queue gets 2000.
    EXPECT_EQ(Shader::Find("B")->renderQueue(), 2000);
    Shader::Clear();
}

TEST(ShaderTest, ABadListFileAddsNothingAndSaysWhy) {
    struct Case {
        const char* content;
        const char* why;
    };
    // In the last four lists a valid "A" comes before the bad entry. Not finding it afterwards
    // shows that one bad entry keeps out the whole list, not just itself.
    const Case cases[] = {
        {"{not json", "is not a JSON array"},
        {R"({"name": "A"})", "is not a JSON array"},
        {R"([{"name": "A"}, {"renderQueue": 1}])", "an entry has no name"},
        {R"([{"name": "A"}, {"name": ""}])", "an entry has no name"},
        {R"([{"name": "A"}, {"name": "B", "renderQueue": "x"}])", "is not a whole number"},
        {R"([{"name": "A"}, {"name": "B", "blit": "sepia"}])", "is not \"copy\" or \"grayscale\""},
    };
    for (const Case& c : cases) {
        Shader::Clear();
        TempDir dir;
        std::string error;
        EXPECT_FALSE(Shader::AddFromFile(dir.Write("shaders.json", c.content).string(), &error)) << c.content;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.content << ": " << error;
        EXPECT_FALSE(Shader::Find("A")) << c.content;
    }
    std::string error;
    // A file that cannot be opened is reported through the same error string, with its own
    // wording.
    EXPECT_FALSE(Shader::AddFromFile("/nonexistent/shaders.json", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
