/*
 * Reads and writes Theora video in Ogg files, converting between the codec's YCbCr planes and RGBA
 * images. For reading, Open consumes the headers and keeps the first frame's packet, then Advance
 * decodes one frame at a time and Picture converts the decoder's current one. For writing, the
 * constructor puts out the headers, AddFrame encodes one frame behind its caller, and Finish
 * encodes the last one with the end mark. Both classes keep their library handles in a State, and
 * packets pass through its Ogg stream in file order.
 */
#include "platform/video/VideoClip.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// The colour sums can land outside a byte, where a bare cast would wrap 256 to 0.
std::uint8_t Clamp255(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

// ------------------------------------------------------------------ reading

struct VideoClip::State {
    std::FILE* file = nullptr;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool streamReady = false;
    th_info info{};
    th_comment comment{};
    // Filled by the header parser and needed to create the decoder.
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    bool havePendingPacket = false;
    ogg_packet pending{};
    bool ended = false;

    // Also cleans up after an Open that gave up halfway, which is why the decoder, setup, stream
    // and file are tested first. The sync, info and comment need no test because Open initialises
    // them before its first return.
    ~State() {
        if (decoder) th_decode_free(decoder);
        if (setup) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (streamReady) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
        if (file) std::fclose(file);
    }

    // Feeds pages until the stream has a packet; false at the end of the file.
    bool NextPacket(ogg_packet& packet) {
        // Tries the cheapest source first: packets already in the stream, then pages already
        // buffered, then 4096 more bytes from the file. A packet may span several pages, so adding
        // a page does not guarantee one.
        for (;;) {
            if (streamReady && ogg_stream_packetout(&stream, &packet) > 0) return true;
            ogg_page page;
            while (ogg_sync_pageout(&sync, &page) > 0) {
                if (!streamReady) {
                    // The first page that begins a stream decides which serial number is followed.
                    // Pages before it are skipped, and later pages with another serial are passed
                    // over below.
                    if (!ogg_page_bos(&page)) continue;
                    ogg_stream_init(&stream, ogg_page_serialno(&page));
                    streamReady = true;
                }
                if (ogg_page_serialno(&page) == stream.serialno) ogg_stream_pagein(&stream, &page);
                if (ogg_stream_packetout(&stream, &packet) > 0) return true;
            }
            char* buffer = ogg_sync_buffer(&sync, 4096);
            const std::size_t n = std::fread(buffer, 1, 4096, file);
            // A read error ends the stream in the same way as the end of the file.
            if (n == 0) return false;
            ogg_sync_wrote(&sync, static_cast<long>(n));
        }
    }
};

VideoClip::VideoClip(std::unique_ptr<State> state) : _state(std::move(state)) {}
VideoClip::~VideoClip() = default;

std::unique_ptr<VideoClip> VideoClip::Open(const std::string& path, std::string& problem) {
    auto s = std::make_unique<State>();
    ogg_sync_init(&s->sync);
    th_info_init(&s->info);
    th_comment_init(&s->comment);
    s->file = std::fopen(path.c_str(), "rb");
    if (!s->file) {
        problem = "cannot open " + path;
        return nullptr;
    }
    ogg_packet packet;
    for (;;) {
        if (!s->NextPacket(packet)) {
            problem = path + " holds no complete Theora stream";
            return nullptr;
        }
        // Positive means a header was taken, zero means the headers are complete and this packet
        // is already frame data, and negative means failure.
        const int r = th_decode_headerin(&s->info, &s->comment, &s->setup, &packet);
        if (r > 0) continue;  // one more header
        if (r == 0) {         // the first frame's packet: keep it for NextFrame
            // Copies the packet's description, not its bytes, which stay in the stream's buffer.
            // It must be decoded before NextPacket is called again, and Advance does so by taking
            // it first.
            s->pending = packet;
            s->havePendingPacket = true;
            break;
        }
        problem = path + " is not a Theora clip";
        return nullptr;
    }
    // A damaged header must not make us allocate gigabytes of frame.
    if (s->info.pic_width == 0 || s->info.pic_height == 0 || s->info.pic_width > MaxSide ||
        s->info.pic_height > MaxSide) {
        problem = path + " has a picture size outside 1.." + std::to_string(MaxSide);
        return nullptr;
    }
    s->decoder = th_decode_alloc(&s->info, s->setup);
    if (!s->decoder) {
        problem = path + " has headers the decoder refuses";
        return nullptr;
    }
    return std::unique_ptr<VideoClip>(new VideoClip(std::move(s)));
}

int VideoClip::Width() const { return static_cast<int>(_state->info.pic_width); }
int VideoClip::Height() const { return static_cast<int>(_state->info.pic_height); }
double VideoClip::FramesPerSecond() const {
    const auto& i = _state->info;
    // 30000 over 1001 gives about 29.97; a zero denominator gives 0, so callers must not divide by
    // the result unchecked.
    return i.fps_denominator ? static_cast<double>(i.fps_numerator) / i.fps_denominator : 0;
}

// When no frame is left, `out` keeps its former content.
bool VideoClip::NextFrame(Image& out) {
    if (!Advance()) return false;
    Picture(out);
    return true;
}

bool VideoClip::Advance() {
    State& s = *_state;
    if (s.ended) return false;
    ogg_packet packet;
    for (;;) {
        if (s.havePendingPacket) {
            packet = s.pending;
            s.havePendingPacket = false;
        } else if (!s.NextPacket(packet)) {
            // Remembered, so later calls return false without touching the file.
            s.ended = true;
            return false;
        }
        ogg_int64_t granule = 0;
        const int r = th_decode_packetin(s.decoder, &packet, &granule);
        // A duplicate-frame packet counts as a frame: it takes up its time slot, and Picture gives
        // the same image again.
        if (r == 0 || r == TH_DUPFRAME) break;
        // A damaged packet: skip it and try the next one.
    }
    return true;
}

void VideoClip::Picture(Image& out) const {
    State& s = *_state;
    th_ycbcr_buffer yuv;
    // The planes point into the decoder's own memory, so they are converted right here and not
    // kept.
    th_decode_ycbcr_out(s.decoder, yuv);
    const th_info& info = s.info;
    const int w = static_cast<int>(info.pic_width), h = static_cast<int>(info.pic_height);
    // Chroma is full width only in 4:4:4 and half height only in 4:2:0. With halving, picture
    // column 5 reads chroma column 5 >> 1 = 2.
    const int xdec = (info.pixel_fmt == TH_PF_444) ? 0 : 1;
    const int ydec = (info.pixel_fmt == TH_PF_420) ? 1 : 0;
    if (out.width != w || out.height != h) out = Image(w, h);
    for (int y = 0; y < h; ++y) {
        // The picture can be a window inside a larger coded frame. Its offset is added before the
        // chroma shift, so that an odd offset still picks the matching chroma sample.
        const int fy = y + static_cast<int>(info.pic_y);
        const unsigned char* Y = yuv[0].data + fy * yuv[0].stride;
        const unsigned char* U = yuv[1].data + (fy >> ydec) * yuv[1].stride;
        const unsigned char* V = yuv[2].data + (fy >> ydec) * yuv[2].stride;
        std::uint8_t* row = out.rgba.data() + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const int fx = x + static_cast<int>(info.pic_x);
            // Fixed-point conversion scaled by 256, with 128 added for rounding. Luma 16 gives 0,
            // and luma 235 without chroma gives (298 * 219 + 128) >> 8 = 255.
            const int c = 298 * (Y[fx] - 16);
            const int d = U[fx >> xdec] - 128, e = V[fx >> xdec] - 128;
            row[x * 4 + 0] = Clamp255((c + 409 * e + 128) >> 8);
            row[x * 4 + 1] = Clamp255((c - 100 * d - 208 * e + 128) >> 8);
            row[x * 4 + 2] = Clamp255((c + 516 * d + 128) >> 8);
            row[x * 4 + 3] = 255;
        }
    }
}

// ------------------------------------------------------------------ writing

struct VideoEncoder::State {
    std::FILE* file = nullptr;
    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream{};
    th_info info{};
    int width = 0, height = 0;
    Image pendingFrame;
    bool hasPending = false;
    bool finished = false;
    // Kept between frames so their storage can be reused.
    std::vector<unsigned char> planes[3];

    void WritePages(bool flush) {
        ogg_page page;
        // Flushing also forces out a partly filled page; otherwise pages are written as they fill
        // up.
        while (flush ? ogg_stream_flush(&stream, &page) > 0 : ogg_stream_pageout(&stream, &page) > 0) {
            std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
            std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
        }
    }

    void Encode(const Image& frame, bool last) {
        const int fw = static_cast<int>(info.frame_width), fh = static_cast<int>(info.frame_height);
        // Starts from black (luma 16, neutral chroma 128), which remains in the padding where the
        // frame is larger than the picture.
        planes[0].assign(static_cast<std::size_t>(fw) * fh, 16);
        planes[1].assign(static_cast<std::size_t>(fw / 2) * (fh / 2), 128);
        planes[2].assign(static_cast<std::size_t>(fw / 2) * (fh / 2), 128);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = frame.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
                const int r = p[0], g = p[1], b = p[2];
                // The reverse of the conversion in Picture: white gives (220 * 255 + 128) >> 8 =
                // 219, plus 16 is 235.
                planes[0][static_cast<std::size_t>(y) * fw + x] = Clamp255(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
                // One chroma sample serves a block of 2 by 2 pixels and is taken from its upper
                // left pixel, without averaging.
                if ((x & 1) == 0 && (y & 1) == 0) {
                    const std::size_t ci = static_cast<std::size_t>(y / 2) * (fw / 2) + x / 2;
                    planes[1][ci] = Clamp255(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
                    planes[2][ci] = Clamp255(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
                }
            }
        th_ycbcr_buffer yuv;
        yuv[0] = {fw, fh, fw, planes[0].data()};
        yuv[1] = {fw / 2, fh / 2, fw / 2, planes[1].data()};
        yuv[2] = {fw / 2, fh / 2, fw / 2, planes[2].data()};
        if (th_encode_ycbcr_in(encoder, yuv) != 0) throw std::runtime_error("the encoder refused a frame");
        // The last frame's call asks the encoder to mark its final packet as the end of the
        // stream. The Ogg stream copies the data, so `packet` can be reused.
        ogg_packet packet;
        while (th_encode_packetout(encoder, last ? 1 : 0, &packet) > 0) ogg_stream_packetin(&stream, &packet);
        WritePages(false);
    }
};

VideoEncoder::VideoEncoder(const std::string& path, int width, int height, int framesPerSecond, int quality)
    : _state(std::make_unique<State>()) {
    State& s = *_state;
    // Odd sizes are refused because chroma is stored at half width and half height.
    if (width <= 0 || height <= 0 || (width & 1) || (height & 1))
        throw std::runtime_error("a clip needs an even, positive width and height");
    s.width = width;
    s.height = height;
    th_info_init(&s.info);
    // Theora codes whole blocks of 16 pixels, so the frame is rounded up: 1080 becomes (1080 + 15)
    // & ~15 = 1088, while the picture size stays 1080.
    s.info.frame_width = static_cast<ogg_uint32_t>((width + 15) & ~15);
    s.info.frame_height = static_cast<ogg_uint32_t>((height + 15) & ~15);
    s.info.pic_width = static_cast<ogg_uint32_t>(width);
    s.info.pic_height = static_cast<ogg_uint32_t>(height);
    s.info.pic_x = s.info.pic_y = 0;
    s.info.colorspace = TH_CS_UNSPECIFIED;
    s.info.pixel_fmt = TH_PF_420;
    s.info.target_bitrate = 0;
    s.info.quality = std::clamp(quality, 0, 63);
    s.info.fps_numerator = static_cast<ogg_uint32_t>(framesPerSecond);
    s.info.fps_denominator = 1;
    s.info.aspect_numerator = s.info.aspect_denominator = 1;
    s.encoder = th_encode_alloc(&s.info);
    if (!s.encoder) throw std::runtime_error("the encoder refused the clip settings");
    // Opened after the encoder has accepted the settings, since opening for writing empties an
    // existing file.
    s.file = std::fopen(path.c_str(), "wb");
    if (!s.file) {
        // Freed by hand, because the destructor does not run when the constructor throws.
        th_encode_free(s.encoder);
        throw std::runtime_error("cannot write " + path);
    }
    ogg_stream_init(&s.stream, 0x5a414e);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(s.encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&s.stream, &packet);
        if (first) s.WritePages(true);  // the identification header sits alone on the first page
        first = false;
    }
    // Ends the header pages here, so that frame data begins on a fresh page.
    s.WritePages(true);
    th_comment_clear(&comment);
}

VideoEncoder::~VideoEncoder() {
    // An exception leaving a destructor would end the program, so a failed Finish is swallowed. It
    // runs before the release below because it still uses the encoder, stream and file.
    try {
        Finish();
    } catch (...) {
    }
    State& s = *_state;
    ogg_stream_clear(&s.stream);
    th_encode_free(s.encoder);
    th_info_clear(&s.info);
    if (s.file) std::fclose(s.file);
}

void VideoEncoder::AddFrame(const Image& frame) {
    State& s = *_state;
    if (s.finished) throw std::runtime_error("the clip is finished");
    if (frame.width != s.width || frame.height != s.height) throw std::runtime_error("a frame of the wrong size");
    // One frame is held back, so the last one can be marked as the end.
    if (s.hasPending) s.Encode(s.pendingFrame, false);
    // With frames A and B, A is encoded when B arrives and B when Finish is called.
    s.pendingFrame = frame;
    s.hasPending = true;
}

void VideoEncoder::Finish() {
    State& s = *_state;
    if (s.finished) return;
    // Set before encoding, so that if the encoder throws, the destructor's own call does not try
    // again.
    s.finished = true;
    if (s.hasPending) s.Encode(s.pendingFrame, true);
    // Pushes out the last, partly filled page, which Encode leaves in the stream. The file itself
    // stays open until the destructor.
    s.WritePages(true);
    std::fflush(s.file);
}

}  // namespace engine
