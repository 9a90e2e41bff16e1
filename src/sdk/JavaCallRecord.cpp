#include "sdk/JavaCallRecord.h"

#include "foundation/log/GameLogger.h"

namespace client {

std::mutex& JavaCallRecord::Mutex() {
    static std::mutex m;
    return m;
}

std::vector<JavaCallRecord::Call>& JavaCallRecord::List() {
    static std::vector<Call> calls;
    return calls;
}

void JavaCallRecord::Add(const std::string& className, const std::string& method,
                         const std::string& argument) {
    GameLogger::Log("Java call " + className + "." + method + "(" + argument + ")");
    std::lock_guard lock(Mutex());
    List().push_back({className, method, argument});
}

std::vector<JavaCallRecord::Call> JavaCallRecord::Calls() {
    std::lock_guard lock(Mutex());
    return List();
}

void JavaCallRecord::Clear() {
    std::lock_guard lock(Mutex());
    List().clear();
}

}  // namespace client
