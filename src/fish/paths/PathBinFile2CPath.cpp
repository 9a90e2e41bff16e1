/*
 * Makes the inert scene component known to the component registry under its name.
 */
#include "fish/paths/PathBinFile2CPath.h"

#include "engine/assets/ComponentFields.h"

namespace client {

void PathBinFile2CPath::RegisterType() {
    engine::ComponentRegistry::Register<PathBinFile2CPath>("PathBinFile2CPath");
}

}  // namespace client
