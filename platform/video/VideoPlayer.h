#pragma once
// VideoPlayer: a UI element that plays a video clip (Ogg Theora) over its
// rectangle (filled, keeping the clip's proportions), on the real clock, so a
// paused game does not stop it.
//
// Play() opens `_clip` (a path under the content folder, or an absolute path)
// and shows its first frame at once; it then advances with real time and,
// after the last frame has had its time on screen, stops and raises
// EndReached. A clip that cannot be opened raises ErrorReceived (with the
// reason) instead and never plays; a disabled player does not start.
// Headless runs decode the same way, so the timing of the end is the same
// with or without a window; a frame's picture is only made when it is drawn.
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

class VideoClip;

class VideoPlayer : public Graphic {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds of the clip shown so far.
    double Time() const { return _time; }

    Event<VideoPlayer&>& EndReached() { return _endReached; }
    Event<const std::string&>& ErrorReceived() { return _errorReceived; }

    void Draw(Renderer& renderer, const UIDrawArgs& args) override;

    std::string _clip;  // authored

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    bool DecodeNext();
    void MakePicture();
    void ReleaseClip();
    void End();

    std::unique_ptr<VideoClip> _video;
    Image _frame;
    bool _frameIsNew = false;  // decoded since last drawn (its picture not made yet)
    TexturePtr _texture;
    bool _playing = false;
    double _time = 0;
    double _shownUntil = 0;  // clip time at which the current frame's turn ends
    double _frameSeconds = 0;
    Signal<VideoPlayer&> _endReached;
    Signal<const std::string&> _errorReceived;
};

}  // namespace engine
