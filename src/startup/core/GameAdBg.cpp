/*
 * Supplies an empty TweenGameLogo, so calling it changes nothing.
 */
#include "startup/core/GameAdBg.h"

namespace client {

void GameAdBg::TweenGameLogo() {}

}  // namespace client
