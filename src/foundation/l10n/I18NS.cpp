#include "foundation/l10n/I18NS.h"

namespace client {

I18NS& I18NS::instance() {
    static I18NS s;
    return s;
}

}  // namespace client
