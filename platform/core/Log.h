#pragma once
// Logging: information, warning and error lines. Every line goes to every
// sink: standard output ("[info] text"), the log file in the data folder once
// opened, and any sinks added by tests (LogCapture).
//
// A line longer than Log::MaxLineBytes is cut there (at a character
// boundary) and says how much was left out: a message that quotes its input
// (a huge number in a saved file, say) must not copy it whole into the log.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

// `text` as it may be quoted in a message: at most `maxBytes` of it, cut at a
// character boundary and followed by "... (N more bytes)" when cut.
std::string ShortQuote(const std::string& text, std::size_t maxBytes = 200);

struct LogLine {
    LogLevel level;
    std::string text;
    std::string context;  // path of the context object, or ""
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

class Log {
public:
    static constexpr std::size_t MaxLineBytes = 4096;

    static void Info(const std::string& text, const SceneObject* context = nullptr);
    static void Warning(const std::string& text, const SceneObject* context = nullptr);
    static void Error(const std::string& text, const SceneObject* context = nullptr);
    static void Write(LogLevel level, const std::string& text, const SceneObject* context = nullptr);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    // Standard output is on by default; tests may turn it off for quiet runs.
    static void SetConsoleEnabled(bool enabled);
    // Appends every following line to `path` (created if needed); "" closes.
    static bool OpenFile(const std::string& path);
};

// Collects lines while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(const std::string& fragment) const;
    bool Contains(LogLevel level, const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    void Clear();

private:
    struct Sink;
    std::shared_ptr<Sink> _sink;
};

}  // namespace engine
