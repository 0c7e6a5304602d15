#include "platform/runner/ErrorScreen.h"

#include "platform/runner/StopSignals.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/Input.h"
#include "platform/locale/Localization.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace engine {

namespace {
std::size_t SequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}
// CJK and other wide scripts: two columns each, and a line may break after any.
bool Wide(const std::string& s, std::size_t i) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    return (lead >> 4) == 0xE ? lead >= 0xE2 && !(lead == 0xE2 && static_cast<unsigned char>(s[i + 1]) < 0xBA) : (lead >> 3) == 0x1E;
}
}  // namespace

std::vector<std::string> ErrorScreen::Wrap(const std::string& text, std::size_t maxColumns) {
    std::vector<std::string> lines;
    maxColumns = std::max<std::size_t>(maxColumns, 8);
    std::size_t start = 0;
    while (start < text.size()) {
        // Walk one line's worth of columns, noting the last place to break:
        // a space, or just after a wide character.
        std::size_t i = start, columns = 0, breakAt = std::string::npos, resumeAt = 0;
        bool newline = false;
        while (i < text.size()) {
            if (text[i] == '\n') {
                newline = true;
                break;
            }
            const std::size_t len = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
            const std::size_t width = Wide(text, i) ? 2 : 1;
            if (columns + width > maxColumns) break;
            if (text[i] == ' ') breakAt = i, resumeAt = i + 1;
            columns += width;
            i += len;
            if (width == 2) breakAt = i, resumeAt = i;
        }
        if (newline || i >= text.size()) {
            lines.push_back(text.substr(start, i - start));
            start = i + (newline ? 1 : 0);
            continue;
        }
        if (breakAt == std::string::npos || breakAt <= start) breakAt = resumeAt = i;  // no place to break: cut
        std::size_t end = breakAt;
        while (end > start && text[end - 1] == ' ') --end;
        lines.push_back(text.substr(start, end - start));
        start = resumeAt;
        while (start < text.size() && text[start] == ' ') ++start;
    }
    return lines;
}

void ErrorScreen::Draw(Renderer& renderer) const {
    const SizeI size = renderer.OutputSize();
    renderer.Clear(Color{0.16f, 0.04f, 0.04f, 1});
    const float margin = std::max(16.0f, size.w * 0.06f);
    const int titleSize = std::clamp(size.w / 16, 14, 48);
    const int bodySize = std::clamp(size.w / 30, 10, 26);
    // The heading and the hint are the language's own; when the string
    // tables are what failed to load, the message (which names the file and
    // the key) stands alone. The message is drawn with the face that holds
    // every glyph, since it may quote any text.
    const std::string face = Localization::FontFor("default");
    FontPtr title = renderer.GetFont(face, titleSize);
    FontPtr hintFont = renderer.GetFont(face, bodySize);
    FontPtr body = renderer.GetFont("cjk", bodySize);
    float y = margin;
    if (title && Localization::Has(TitleKey)) {
        renderer.DrawText(*title, Localization::Get(TitleKey), {margin, y}, Color{1, 0.55f, 0.5f, 1});
        y += title->LineHeight() * 1.6f;
    }
    if (!body || !hintFont) return;
    auto charsPerLine = [&](const Font& font) {
        const float charWidth = std::max(1.0f, font.MeasureLine("abcdefghij").x / 10);
        return static_cast<std::size_t>(std::max(8.0f, (size.w - 2 * margin) / charWidth));
    };
    for (const std::string& line : Wrap(_message, charsPerLine(*body))) {
        renderer.DrawText(*body, line, {margin, y}, Color{1, 0.92f, 0.9f, 1});
        y += body->LineHeight();
    }
    if (!Localization::Has(HintKey)) return;
    y += body->LineHeight();
    for (const std::string& line : Wrap(Localization::Get(HintKey), charsPerLine(*hintFont))) {
        renderer.DrawText(*hintFont, line, {margin, y}, Color{0.85f, 0.75f, 0.72f, 1});
        y += hintFont->LineHeight();
    }
    if (_reportHint.Empty() || !Localization::Has(_reportHint.key)) return;
    y += body->LineHeight();
    // Drawn with the message's face: it quotes the data folder's path.
    for (const std::string& line : Wrap(Localization::Resolve(_reportHint), charsPerLine(*body))) {
        renderer.DrawText(*body, line, {margin, y}, Color{0.85f, 0.75f, 0.72f, 1});
        y += body->LineHeight();
    }
}

void ErrorScreen::ShowUntilDismissed(Window& window, Input& input, double maxSeconds) const {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
    Renderer& renderer = window.GetRenderer();
    do {
        input.EndFrame();
        if (!window.PumpEvents(input) || StopSignals::Received()) return;
        if (input.AnyKeyDown() || input.PointerPressed()) return;
        Draw(renderer);
        renderer.Present();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    } while (Clock::now() < until);
}

}  // namespace engine
