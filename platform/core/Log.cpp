/*
 * Formats log lines and passes them to the console, the open file and the added sinks. Write does
 * the work: it shortens the text, writes to console and file under one lock, then calls the sinks
 * after letting the lock go. All settings sit in one shared state guarded by that lock. LogCapture
 * is a sink that registers itself on construction, stores lines for searching and leaves on
 * destruction.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>

#include "platform/core/SceneObject.h"

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;  // lines may come from SDK callback threads
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool console = true;
    std::ofstream file;
    std::string filePath;
    bool fileFailed = false;  // a line did not reach the file (said once per file)
};
// Made on first use, so logging also works while other statics are still being constructed.
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only for a value outside the enum.
    return "info";
}

std::string ShortQuote(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // With a limit of 200 and 300 bytes of text, a three-byte character starting at byte 199 moves
    // the cut back to 199, and the suffix says 101 more bytes. The suffix comes on top of the
    // limit.
    std::size_t cut = maxBytes;
    // Back to the first byte of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "... (" + std::to_string(text.size() - cut) + " more bytes)";
}

void Log::Info(const std::string& t, const SceneObject* c) { Write(LogLevel::Info, t, c); }
void Log::Warning(const std::string& t, const SceneObject* c) { Write(LogLevel::Warning, t, c); }
void Log::Error(const std::string& t, const SceneObject* c) { Write(LogLevel::Error, t, c); }

void Log::Write(LogLevel level, const std::string& text, const SceneObject* context) {
    // Built before locking, so the path look-up and the copying do not hold up other threads.
    LogLine line{level, ShortQuote(text, MaxLineBytes), context ? context->Path() : std::string()};
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::optional<LogLine> failure;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        std::string formatted = std::string("[") + LogLevelName(level) + "] " + line.text;
        if (!line.context.empty()) formatted += " (" + line.context + ")";
        if (s.console) {
            std::fputs(formatted.c_str(), stdout);
            std::fputc('\n', stdout);
            // Flushed per line, so the last lines are still there if the program crashes.
            std::fflush(stdout);
        }
        if (s.file.is_open()) {
            s.file << formatted << '\n' << std::flush;
            if (!s.file && !s.fileFailed) {
                // A full disk cuts lines off without a word: say so where it
                // can still be read, once, and keep trying later lines.
                s.fileFailed = true;
                failure = LogLine{LogLevel::Error, "Logging to '" + s.filePath +
                                                       "' failed (is the disk full?); lines are missing from it",
                                  {}};
                // Written straight to the stream: calling Write here would lock the mutex a second
                // time.
                const std::string notice = "[error] " + failure->text + "\n";
                std::fputs(notice.c_str(), s.console ? stdout : stderr);
            }
            // Without this the stream would stay in its failed state and refuse every later line.
            s.file.clear();
        }
        // The copy lets sinks run outside the lock, so a sink may itself log or remove itself
        // without a deadlock. It also keeps a sink alive if another thread removes it meanwhile.
        sinks = s.sinks;
    }
    for (auto& sink : sinks) sink->Write(line);
    if (failure)
        for (auto& sink : sinks) sink->Write(*failure);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.sinks, sink);
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

bool Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.file.clear();
    s.filePath = path;
    // A new file gets its own single failure notice.
    s.fileFailed = false;
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    // When false, later lines skip the file and still reach the console and sinks.
    return s.file.is_open();
}

struct LogCapture::Sink : LogSink {
    std::vector<LogLine> lines;
    void Write(const LogLine& line) override { lines.push_back(line); }
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) { Log::AddSink(_sink); }
LogCapture::~LogCapture() { Log::RemoveSink(_sink); }
// Refers to the live list, which grows with later lines; copy it before logging while iterating.
const std::vector<LogLine>& LogCapture::Lines() const { return _sink->lines; }
void LogCapture::Clear() { _sink->lines.clear(); }

// Gives the shortened text only, without the level prefix or the context path.
std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : _sink->lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
    return std::any_of(_sink->lines.begin(), _sink->lines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one. Text cut off
// by the length limit is not found.
int LogCapture::Count(const std::string& fragment) const {
    return static_cast<int>(std::count_if(_sink->lines.begin(), _sink->lines.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
