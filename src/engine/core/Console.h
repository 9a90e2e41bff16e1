#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

// The engine's numbering of log entry types.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The engine console log. Callable from any thread. Every entry is handed to
// the threaded listeners on the thread that logged it, and echoed to stderr
// when echo is on.
class Console {
public:
    using Listener =
        std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

    static void Log(std::string_view text, const Object* context = nullptr);
    static void LogWarning(std::string_view text, const Object* context = nullptr);
    static void LogError(std::string_view text, const Object* context = nullptr);
    // An uncaught error: its text and stack trace.
    static void LogException(std::string_view text, std::string_view stackTrace = {},
                             const Object* context = nullptr);
    static void Write(LogType type, std::string_view text, std::string_view stackTrace,
                      const Object* context);

    // The threaded log event. Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Severity of an echoed line, read from the entry type and, for plain
    // messages, from the "LogError:"/"LogWarning:"/"LogException:" prefixes.
    enum class Level { Error = 0, Warning = 1, Info = 2, Off = -1 };
    // Lines up to this level reach stderr (colour markup stripped). Default: Off.
    static void SetEchoLevel(Level level);
    static Level EchoLevel();
    static Level LevelOf(LogType type, std::string_view text);
    // "<color=#ff0000>x</color>" -> "x".
    static std::string StripMarkup(std::string_view text);
};

}  // namespace engine
