#pragma once
// ErrorScreen: what a window shows after an error ended the run — a title,
// the error's message (which names the file and the field for content) and
// how to leave, and (when given) how to report it. Drawn straight with the renderer, since the scene that failed
// cannot be trusted to draw anything.
#include <string>
#include <vector>

namespace engine {

class Renderer;
class Window;
class Input;

class ErrorScreen {
public:
    explicit ErrorScreen(std::string message, std::string reportHint = {})
        : _message(std::move(message)), _reportHint(std::move(reportHint)) {}

    // Draws one frame (not presented; the caller presents or reads pixels).
    void Draw(Renderer& renderer) const;
    // Shows the screen until the window is closed or a key or tap comes, or
    // at most `maxSeconds` (scripted runs pass a short time: nobody waits there).
    void ShowUntilDismissed(Window& window, Input& input, double maxSeconds) const;

    // `text` broken into lines no wider than `maxChars` characters, at spaces
    // where possible.
    static std::vector<std::string> Wrap(const std::string& text, std::size_t maxChars);

private:
    std::string _message;
    std::string _reportHint;
};

}  // namespace engine
