#include "platform/video/VideoPlayer.h"

#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoTypes.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    if (_playing || !IsActiveAndEnabled()) return;
    std::string path = _clip;
    if (!path.empty() && path.front() != '/') path = Content::Root() + "/" + path;
    std::string problem;
    _video = path.empty() ? nullptr : VideoClip::Open(path, problem);
    if (path.empty()) problem = "no clip given";
    if (!_video || _video->FramesPerSecond() <= 0) {
        if (_video) problem = path + " has no frame rate";
        _video.reset();
        Log::Warning("Video cannot be played: " + problem, &Object());
        _errorReceived.Raise(problem);
        return;
    }
    _frameSeconds = 1.0 / _video->FramesPerSecond();
    _time = 0;
    _shownUntil = 0;
    _playing = true;
    if (!DecodeNext()) End();
}

void VideoPlayer::Stop() {
    _playing = false;
    ReleaseClip();
}

void VideoPlayer::ReleaseClip() {
    // A decoded frame not drawn yet stays on show: the clip is kept until
    // its picture is made (by the next draw), so a run that never draws
    // never makes it.
    if (!_frameIsNew) _video.reset();
}

void VideoPlayer::MakePicture() {
    if (_frameIsNew && _video) _video->Picture(_frame);
    if (!_playing) _video.reset();
}

bool VideoPlayer::DecodeNext() {
    // The picture is made when the frame is drawn: frames passed over in a
    // long tick, and every frame of a run that draws nothing, cost only
    // their decoding.
    if (!_video->Advance()) return false;
    _frameIsNew = true;
    _shownUntil += _frameSeconds;
    return true;
}

void VideoPlayer::End() {
    _playing = false;
    ReleaseClip();
    _endReached.Raise(*this);
}

void VideoPlayer::OnFrame() {
    if (!_playing) return;
    _time += Engine::Current().RealDeltaTime();
    while (_playing && _time >= _shownUntil)
        if (!DecodeNext()) End();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Draw(Renderer& renderer, const UIDrawArgs& args) {
    if (_frameIsNew) {
        MakePicture();
        if (!_frame.Empty()) _texture = renderer.CreateTexture(_frame);
        _frameIsNew = false;
    }
    if (!_texture) return;
    // Fills the rectangle without distorting the picture: the clip's overflow
    // on one axis is cut off evenly on both sides.
    const RectF dest = args.screenRect;
    const float tw = static_cast<float>(_texture->Width()), th = static_cast<float>(_texture->Height());
    if (dest.w <= 0 || dest.h <= 0 || tw <= 0 || th <= 0) return;
    RectF source{0, 0, tw, th};
    if (tw / th > dest.w / dest.h) {
        source.w = th * dest.w / dest.h;
        source.x = (tw - source.w) / 2;
    } else {
        source.h = tw * dest.h / dest.w;
        source.y = (th - source.h) / 2;
    }
    renderer.DrawTexture(*_texture, dest, DrawColor(), source);
}

void RegisterVideoTypes() { RegisterComponent<VideoPlayer>("VideoPlayer").Field("_clip", &VideoPlayer::_clip); }

}  // namespace engine
