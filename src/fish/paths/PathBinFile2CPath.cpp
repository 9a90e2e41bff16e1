#include "fish/paths/PathBinFile2CPath.h"

#include "engine/assets/ComponentRegistry.h"

namespace client {

void PathBinFile2CPath::RegisterType() {
    static const bool once =
        (engine::ComponentRegistry::Register<PathBinFile2CPath>("PathBinFile2CPath"), true);
    (void)once;
}

}  // namespace client
