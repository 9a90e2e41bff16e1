/*
 * Defines the state that all path movers share, unmirrored at start.
 */
#include "fish/PathCtrler.h"

namespace client {

engine::Vector3 PathCtrler::pathUp{0, 1, -10};
bool PathCtrler::mirrored = false;

}  // namespace client
