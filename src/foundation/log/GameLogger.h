#pragma once

#include <array>
#include <exception>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Value.h"

namespace client {

// The one logging facade of the game code. Filters by log type, marks the
// text with colour markup and hands it to the engine console. Every entry
// reaches the console as a plain message; errors, warnings and exceptions
// are told apart by their prefix and colour.
class GameLogger {
public:
    using LogType = engine::LogType;

    // One flag per log type (Error 0, Assert 1, Warning 2, Log 3, Exception 4).
    static std::array<bool, 5> s_logToggleArr;

    // A nil message (for example a null text) is dropped.
    static void Log(const engine::Value& message);
    static void LogWarning(const engine::Value& message);
    static void LogWarning(const engine::Value& message, const engine::Object* context);
    static void LogError(const engine::Value& message);
    static void LogError(const engine::Value& message, const engine::Object* context);
    static void LogException(const std::exception& e);
    static void LogFormatError(const std::string& format, const engine::ValueList& args);
    // Logs "Assert fail " and the message as an error when the condition is false.
    static bool Assert(bool condition, const engine::Value& message);

    static void LogRed(const engine::Value& message);
    static void LogGreen(const engine::Value& message);
    static void LogBlue(const engine::Value& message);
    static void LogYellow(const engine::Value& message);
    static void LogNattierBlue(const engine::Value& message);

    static bool IsEnabled(LogType type);

    // The full form: formats the text with the arguments when they are given.
    static void WriteLog(LogType type, const engine::Value& text, const engine::ValueList* args);
    // The context form: no formatting and no empty check.
    static void WriteLog(LogType type, const engine::Value& message, const engine::Object* context);

    // "Type: message" for an exception, as LogException writes it.
    static std::string ExceptionText(const std::exception& e);
};

}  // namespace client
