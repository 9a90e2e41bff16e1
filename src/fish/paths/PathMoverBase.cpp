/*
 * Holds the speed state shared by path movers and draws random numbers from the given generator,
 * or from the engine's shared one.
 */
#include "fish/paths/PathMoverBase.h"

#include "engine/core/Random.h"

namespace client {

void PathMoverBase::Reset() {
    elapsed = 0;
    lastPointIndex = 0;
    speedFactor = 1;
    factorRate = 0;
}

void PathMoverBase::SetSpeedFactor(float factor, float rate) {
    // With a nonzero rate speedFactor keeps its present value and only the goal changes.
    if (rate != 0)
        targetFactor = factor;
    else
        speedFactor = factor;
    factorRate = rate;
}

float PathMoverBase::DrawRange(float lo, float hi) {
    return random_ ? random_->Range(lo, hi) : engine::Random::Range(lo, hi);
}

int PathMoverBase::DrawRange(int lo, int hiExclusive) {
    return random_ ? random_->Range(lo, hiExclusive) : engine::Random::Range(lo, hiExclusive);
}

float PathMoverBase::DrawValue() {
    return random_ ? random_->value() : engine::Random::value();
}

}  // namespace client
