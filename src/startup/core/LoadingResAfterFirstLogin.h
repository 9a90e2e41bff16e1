#pragma once

#include <functional>

namespace client {

// The loading run the scripts start after the first login: the last
// bundles, a warm-up of resource 1191 (first run only) and the scripts'
// configuration update, behind "PreloadingPanel2.prefab".
class LoadingResAfterFirstLogin {
public:
    static constexpr int kWarmUpResId = 1191;
    // True until the first RunLoading of the process.
    static bool s_isFirstLoad;
    static void RunLoading(std::function<void()> done);
};

}  // namespace client
