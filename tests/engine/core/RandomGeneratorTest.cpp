#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/RandomGenerator.h"

// A generator of one's own repeats with its seed and neither moves nor is
// moved by the shared sequence.
TEST(RandomGeneratorTest, SeededSequencesRepeatApartFromTheSharedOne) {
    auto draws = [](engine::RandomGenerator& g) {
        std::vector<float> out;
        for (int i = 0; i < 5; ++i) out.push_back(g.Range(-2.0f, 2.0f));
        out.push_back(static_cast<float>(g.Range(0, 2)));
        return out;
    };
    engine::RandomGenerator a(42), b(42);
    engine::Random::InitState(7);
    const float shared0 = engine::Random::value();
    engine::Random::InitState(7);
    auto first = draws(a);
    EXPECT_EQ(engine::Random::value(), shared0);
    EXPECT_EQ(draws(b), first);
    for (float v : first) {
        EXPECT_GE(v, -2.0f);
        EXPECT_LE(v, 2.0f);
    }
    b.Seed(42);
    EXPECT_EQ(draws(b), first);
    EXPECT_EQ(a.Range(5, 5), 5);
}
