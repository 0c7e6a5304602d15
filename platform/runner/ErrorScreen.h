#pragma once
// ErrorScreen: what a window shows after an error ended the run — a title,
// the error's message (which names the file and the field for content) and
// how to leave. Drawn straight with the renderer, since the scene that failed
// cannot be trusted to draw anything. The title and the hint are the texts
// TitleKey and HintKey of the current language; without string tables (they
// may be what failed) only the message is shown.
#include <string>
#include <vector>

namespace engine {

class Renderer;
class Window;
class Input;

class ErrorScreen {
public:
    static constexpr const char* TitleKey = "error.title";
    static constexpr const char* HintKey = "error.hint";

    explicit ErrorScreen(std::string message) : _message(std::move(message)) {}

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
};

}  // namespace engine
