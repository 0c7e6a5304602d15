#pragma once
// VideoClip: reads the frames of an Ogg Theora file, one at a time, as RGBA
// images. Open() gives null (with the reason) for a file that is missing or
// holds no Theora stream; a file cut short simply ends early.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/render/Image.h"

namespace engine {

class VideoClip {
public:
    static constexpr unsigned MaxSide = 4096;  // larger pictures are refused

    static std::unique_ptr<VideoClip> Open(const std::string& path, std::string& problem);
    ~VideoClip();
    VideoClip(const VideoClip&) = delete;
    VideoClip& operator=(const VideoClip&) = delete;

    int Width() const;
    int Height() const;
    double FramesPerSecond() const;
    // Decodes the next frame into `out`; false at the end of the clip.
    bool NextFrame(Image& out);
    // Decodes the next frame without making its picture (Picture makes it
    // later); false at the end of the clip. The clip ends at the same frame
    // either way.
    bool Advance();
    // The picture of the frame the last Advance or NextFrame decoded, as RGBA.
    void Picture(Image& out) const;

private:
    struct State;
    explicit VideoClip(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};

// VideoEncoder: writes RGBA frames of one size as an Ogg Theora file.
// `quality` is 0 (smallest) to 63 (best). Throws std::runtime_error when the
// file cannot be written.
class VideoEncoder {
public:
    VideoEncoder(const std::string& path, int width, int height, int framesPerSecond, int quality);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    void AddFrame(const Image& frame);  // the frame's size must be the clip's
    void Finish();                      // ends the stream; also done by the destructor

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
