/*
 * Sends game messages to the engine console, marked by type with a prefix and colour. The logging
 * methods, the colour methods and Assert end in one of two WriteLog forms, which check the type's
 * flag in s_logToggleArr and then call Emit. The form with arguments can format and reports nil or
 * empty text; the form with a context object passes its text on as it is.
 */
#include "foundation/log/GameLogger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/runtime/CompositeFormat.h"

namespace client {

using engine::Console;
using engine::Value;
using engine::ValueList;

std::array<bool, 5> GameLogger::s_logToggleArr = {true, true, true, true, true};

namespace {

// The message travels as an argument, not as part of the format, so braces in it are not read as
// placeholders.
void Colored(const char* format, const Value& message) {
    // A nil message still writes its markup around an empty text.
    ValueList args{Value(message.ToString())};
    GameLogger::WriteLog(engine::LogType::Log, Value(format), &args);
}

void Emit(engine::LogType t, const std::string& text, const engine::Object* context) {
    switch (t) {
        case engine::LogType::Error:
            Console::Log(engine::Format("<color=#ff0000>LogError: {0}</color>", text), context);
            break;
        case engine::LogType::Warning:
            Console::Log(engine::Format("<color=#ffff00>LogWarning: {0}</color>", text), context);
            break;
        case engine::LogType::Exception:
            Console::Log(engine::Format("<color=#ff0000>LogException: {0}</color>", text), context);
            break;
        default: Console::Log(text, context); break;
    }
}

}  // namespace

// A type beyond the five flags counts as disabled; a negative one turns into a huge index and
// fails the same test.
bool GameLogger::IsEnabled(LogType type) {
    auto i = static_cast<size_t>(type);
    return i < s_logToggleArr.size() && s_logToggleArr[i];
}

// The flag is tested first, so a disabled type costs no text conversion or formatting. Without
// args the text is not parsed, and a message such as "slot {0}" keeps its braces.
void GameLogger::WriteLog(LogType type, const Value& text, const ValueList* args) {
    if (!IsEnabled(type)) return;
    if (text.IsNil()) {
        Console::LogError("WriteLog Error");
        return;
    }
    std::string s = text.ToString();
    if (args) {
        try {
            s = engine::FormatComposite(s, *args);
        } catch (const engine::FormatError& e) {
            // A bad format must not lose the entry: keep the raw text and say why.
            s += " (format error: " + std::string(e.what()) + ")";
        }
    }
    if (s.empty()) {
        Console::LogError("WriteLog Error");
        return;
    }
    Emit(type, s, nullptr);
}

void GameLogger::WriteLog(LogType type, const Value& message, const engine::Object* context) {
    if (!IsEnabled(type)) return;
    Emit(type, message.ToString(), context);
}

// The cast chooses the overload, since a bare nullptr fits both pointer types. Nil is dropped here
// because WriteLog would report it as an error.
void GameLogger::Log(const Value& m) {
    if (!m.IsNil()) WriteLog(LogType::Log, m, static_cast<const ValueList*>(nullptr));
}
void GameLogger::LogWarning(const Value& m) {
    if (!m.IsNil()) WriteLog(LogType::Warning, m, static_cast<const ValueList*>(nullptr));
}
void GameLogger::LogWarning(const Value& m, const engine::Object* context) { WriteLog(LogType::Warning, m, context); }
void GameLogger::LogError(const Value& m) {
    if (!m.IsNil()) WriteLog(LogType::Error, m, static_cast<const ValueList*>(nullptr));
}
void GameLogger::LogError(const Value& m, const engine::Object* context) { WriteLog(LogType::Error, m, context); }

// typeid on the reference gives the thrown class: std::runtime_error("x") yields
// "std::runtime_error: x". The demangled name is allocated with malloc, hence std::free; if
// demangling fails, the raw name is used.
std::string GameLogger::ExceptionText(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return std::string(status == 0 && name ? name.get() : mangled) + ": " + e.what();
}

void GameLogger::LogException(const std::exception& e) {
    WriteLog(LogType::Exception, Value(ExceptionText(e)), static_cast<const ValueList*>(nullptr));
}

void GameLogger::LogFormatError(const std::string& format, const ValueList& args) {
    WriteLog(LogType::Error, Value(format), &args);
}

// Returns the condition, so a caller can test and log in one expression. A failure goes by the
// Error flag, not the Assert one.
bool GameLogger::Assert(bool condition, const Value& message) {
    if (!condition) WriteLog(LogType::Error, Value("Assert fail " + message.ToString()), static_cast<const ValueList*>(nullptr));
    return condition;
}

void GameLogger::LogRed(const Value& m) { Colored("<color=#ff0000>{0}</color>", m); }
void GameLogger::LogGreen(const Value& m) { Colored("<color=#00ff00>{0}</color>", m); }
void GameLogger::LogBlue(const Value& m) { Colored("<color=#0000ff>{0}</color>", m); }
void GameLogger::LogYellow(const Value& m) { Colored("<color=yellow>{0}</color>", m); }
void GameLogger::LogNattierBlue(const Value& m) { Colored("<color=#00ffff>{0}</color>", m); }

}  // namespace client
