#include "platform/runner/ErrorScreen.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/Input.h"
#include "platform/locale/Localization.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace engine {

std::vector<std::string> ErrorScreen::Wrap(const std::string& text, std::size_t maxChars) {
    std::vector<std::string> lines;
    maxChars = std::max<std::size_t>(maxChars, 8);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + maxChars);
        const std::size_t newline = text.find('\n', start);
        if (newline != std::string::npos && newline < end) {
            lines.push_back(text.substr(start, newline - start));
            start = newline + 1;
            continue;
        }
        if (end < text.size()) {
            const std::size_t space = text.rfind(' ', end);
            if (space != std::string::npos && space > start) end = space;
        }
        // Never cut inside a UTF-8 sequence.
        while (end < text.size() && end > start + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        lines.push_back(text.substr(start, end - start));
        start = end;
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
    // Lines are cut by bytes at the Latin width: a CJK character (three
    // bytes, about two Latin widths) lines up narrower, never wider.
    for (const std::string& line : Wrap(Localization::Get(HintKey), charsPerLine(*hintFont))) {
        renderer.DrawText(*hintFont, line, {margin, y}, Color{0.85f, 0.75f, 0.72f, 1});
        y += hintFont->LineHeight();
    }
}

void ErrorScreen::ShowUntilDismissed(Window& window, Input& input, double maxSeconds) const {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
    Renderer& renderer = window.GetRenderer();
    do {
        input.EndFrame();
        if (!window.PumpEvents(input)) return;
        if (input.AnyKeyDown() || input.PointerPressed()) return;
        Draw(renderer);
        renderer.Present();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    } while (Clock::now() < until);
}

}  // namespace engine
