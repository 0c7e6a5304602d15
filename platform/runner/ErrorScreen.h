#pragma once
// ErrorScreen: what a window shows after an error ended the run — a title,
// the error's message (which names the file and the field for content) and
// how to leave, and (when given) how to report it. Drawn straight with the
// renderer, since the scene that failed cannot be trusted to draw anything.
// The title, the hint and the report line are texts of the current
// language (TitleKey, HintKey and the given report text); without string
// tables (they may be what failed) only the message is shown.
#include <string>
#include <vector>

#include "platform/locale/LocalText.h"

namespace engine {

class Renderer;
class Window;
class Input;

class ErrorScreen {
public:
    static constexpr const char* TitleKey = "error.title";
    static constexpr const char* HintKey = "error.hint";
    // "attach {0} and the files in {1}": the log's and the replays' places.
    static constexpr const char* ReportKey = "error.report";

    explicit ErrorScreen(std::string message, LocalText reportHint = {})
        : _message(std::move(message)), _reportHint(std::move(reportHint)) {}

    // Draws one frame (not presented; the caller presents or reads pixels).
    void Draw(Renderer& renderer) const;
    // Shows the screen until the window is closed or a key or tap comes, or
    // at most `maxSeconds` (scripted runs pass a short time: nobody waits there).
    void ShowUntilDismissed(Window& window, Input& input, double maxSeconds) const;

    // `text` broken into lines no wider than `maxColumns` columns (a Chinese
    // or other wide character takes two), at spaces or after a wide
    // character where possible, never inside a character.
    static std::vector<std::string> Wrap(const std::string& text, std::size_t maxColumns);

private:
    std::string _message;
    LocalText _reportHint;
};

}  // namespace engine
