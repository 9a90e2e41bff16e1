#pragma once

#include <map>
#include <memory>
#include <string>

#include "fish/paths/CPath.h"
#include "fish/paths/PathAssetSource.h"

namespace client {

// The named formation paths, one record per asset of the formation path
// bundle, kept for the life of the process. Main thread only.
class FormationPathLib {
public:
    static FormationPathLib& instance();

    // The cached path, else its asset is read; none (logged) without the
    // bundle or the asset or when the record is bad, and then nothing is cached.
    CPathPtr GetPath(const std::string& name);

    void SetSource(std::unique_ptr<PathAssetSource> source);
    void ResetForTests();

private:
    FormationPathLib();

    std::unique_ptr<PathAssetSource> source_;
    std::map<std::string, CPathPtr, std::less<>> paths_;
};

}  // namespace client
