// The fish world's test fixture, built into this program too: the deaths
// run on the real fish manager with fish placed on the table.
#include "fish/world/FishWorldFixture.cpp"  // NOLINT(bugprone-suspicious-include)
