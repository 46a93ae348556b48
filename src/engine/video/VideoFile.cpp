/*
 * Opens a clip with libavformat, checks it and hands out its pictures one at a time as 32-bit
 * pixels. Open sets up the decoder, counts the video packets, compares the count with the header's
 * length and seeks back to the start. Next then moves packets from the container into the decoder
 * until a picture comes out, which Convert turns into pixels. The FFmpeg state lives in one Codec
 * object, and draining_ records that the container has run out while the decoder may still hold
 * pictures.
 */
#include "engine/video/VideoFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

std::string ErrorText(int code) {
  std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
  av_strerror(code, text.data(), text.size());
  return text.data();
}

// A clip holding fewer pictures than its header's length promises was cut
// short; a picture or two of rounding is allowed.
constexpr int kMissingPicturesAllowed = 2;

}  // namespace

// Owns the FFmpeg objects of one clip. OpenDecoder must succeed before the other methods are used,
// as they rely on format, decoder and stream being set.
struct VideoFile::Codec {
  AVFormatContext* format = nullptr;
  AVCodecContext* decoder = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  int stream = -1;

  Codec() = default;
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;
  // Each of these calls accepts a null pointer, so a Codec whose opening failed halfway is
  // released the same way as a complete one.
  ~Codec() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
  }

  AVStream* videoStream() const { return format->streams[stream]; }

  // Returns the reason for a failure, or an empty string when the decoder is ready; Open tests for
  // that.
  std::string OpenDecoder(const std::string& path) {
    if (packet == nullptr || frame == nullptr) return "out of memory";
    if (const int code = avformat_open_input(&format, path.c_str(), nullptr, nullptr); code < 0) {
      return ErrorText(code);
    }
    if (const int code = avformat_find_stream_info(format, nullptr); code < 0) return ErrorText(code);
    const AVCodec* codec = nullptr;
    stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (stream < 0 || codec == nullptr) return "no video in it";
    decoder = avcodec_alloc_context3(codec);
    if (decoder == nullptr) return "out of memory";
    if (const int code = avcodec_parameters_to_context(decoder, videoStream()->codecpar); code < 0) {
      return ErrorText(code);
    }
    // One decoding thread: the player already decodes off the frame thread.
    decoder->thread_count = 1;
    if (const int code = avcodec_open2(decoder, codec, nullptr); code < 0) return ErrorText(code);
    if (decoder->width <= 0 || decoder->height <= 0) return "its pictures have no size";
    return {};
  }

  // Reads every packet once, without decoding, to count the pictures.
  std::string CountPictures(int& count) {
    // Each packet of the video stream counts as one picture. This leaves the container at its end,
    // so a seek has to follow before anything can be decoded.
    count = 0;
    for (;;) {
      const int code = av_read_frame(format, packet);
      if (code == AVERROR_EOF) break;
      if (code < 0) return ErrorText(code);
      if (packet->stream_index == stream) ++count;
      // The packet is reused for the next read, so its data is released first, also when it
      // belongs to another stream.
      av_packet_unref(packet);
    }
    if (count == 0) return "it holds no pictures";
    return {};
  }

  double FramesPerSecond() const {
    const AVStream* video = videoStream();
    // The average rate is preferred, with the stream's base rate as the fallback. A rate of
    // 30000/1001 gives about 29.97; 0 means that neither is usable, and Open refuses the clip.
    const AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
  }

  // The length the container's header promises, in pictures; 0 when it says none.
  int PromisedPictures(double framesPerSecond) const {
    if (format->duration <= 0) return 0;
    // The duration counts in units of 1/AV_TIME_BASE s, that is microseconds: 2,500,000 at 30
    // pictures per second promises 75.
    return static_cast<int>(std::lround(static_cast<double>(format->duration) / AV_TIME_BASE * framesPerSecond));
  }

  bool SeekToStart(std::string& error) {
    if (const int code = av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD); code < 0) {
      error = ErrorText(code);
      return false;
    }
    // The decoder still holds data from before the seek, and after a drain it accepts no new
    // packets until it is flushed.
    avcodec_flush_buffers(decoder);
    return true;
  }

  bool Convert(std::vector<std::uint32_t>& pixels, std::string& error) {
    const int width = decoder->width;
    const int height = decoder->height;
    // The context is reused while size and format stay the same and rebuilt when a frame differs.
    // The output keeps the decoder's size.
    scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), width,
                                  height, AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr);
    if (scaler == nullptr) {
      error = "its pictures cannot be converted";
      return false;
    }
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(pixels.data()), nullptr, nullptr, nullptr};
    // Rows are packed without padding at 4 bytes a pixel, so a width of 320 gives a stride of
    // 1280.
    std::array<int, 4> strides{width * 4, 0, 0, 0};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes.data(), strides.data());
    // Opaque whatever the converter leaves in the alpha byte: the picture is drawn blended.
    for (std::uint32_t& pixel : pixels) pixel |= 0xFF000000u;
    return true;
  }
};

VideoFile::VideoFile(std::unique_ptr<Codec> codec) : codec_(std::move(codec)) {}
VideoFile::~VideoFile() = default;

std::unique_ptr<VideoFile> VideoFile::Open(const std::string& path, std::string& error) {
  auto codec = std::make_unique<Codec>();
  error = codec->OpenDecoder(path);
  if (!error.empty()) return nullptr;
  int count = 0;
  error = codec->CountPictures(count);
  if (!error.empty()) return nullptr;
  const double rate = codec->FramesPerSecond();
  if (rate <= 0.0) {
    error = "it gives no picture rate";
    return nullptr;
  }
  // With 75 pictures promised, 73 are accepted and 72 are refused.
  if (const int promised = codec->PromisedPictures(rate); count + kMissingPicturesAllowed < promised) {
    error = "it is cut short (" + std::to_string(count) + " of " + std::to_string(promised) + " pictures)";
    return nullptr;
  }
  if (!codec->SeekToStart(error)) return nullptr;
  std::unique_ptr<VideoFile> file(new VideoFile(std::move(codec)));
  file->width_ = file->codec_->decoder->width;
  file->height_ = file->codec_->decoder->height;
  file->framesPerSecond_ = rate;
  file->frameCount_ = count;
  return file;
}

VideoFile::Read VideoFile::Next(std::vector<std::uint32_t>& pixels, std::string& error) {
  Codec& codec = *codec_;
  for (;;) {
    // The decoder is asked before it is fed, because one packet may yield no picture yet or leave
    // several waiting. EAGAIN means it needs another packet.
    const int received = avcodec_receive_frame(codec.decoder, codec.frame);
    if (received == 0) {
      const bool converted = codec.Convert(pixels, error);
      // Convert has copied the pixels by now, so the frame's buffers can go back to the decoder.
      av_frame_unref(codec.frame);
      return converted ? Read::Picture : Read::Error;
    }
    if (received == AVERROR_EOF) return Read::End;
    if (received != AVERROR(EAGAIN)) {
      error = ErrorText(received);
      return Read::Error;
    }
    if (draining_) return Read::End;
    const int read = av_read_frame(codec.format, codec.packet);
    if (read == AVERROR_EOF) {
      draining_ = true;
      // A null packet starts the drain: the decoder gives out the pictures it held back for
      // reordering, then reports EOF.
      avcodec_send_packet(codec.decoder, nullptr);
      continue;
    }
    if (read < 0) {
      error = ErrorText(read);
      return Read::Error;
    }
    // Packets of other streams, such as sound, are skipped and count as sent without error.
    const int sent = codec.packet->stream_index == codec.stream ? avcodec_send_packet(codec.decoder, codec.packet) : 0;
    av_packet_unref(codec.packet);
    if (sent < 0 && sent != AVERROR(EAGAIN)) {
      error = ErrorText(sent);
      return Read::Error;
    }
  }
}

bool VideoFile::Rewind(std::string& error) {
  // Cleared together with the decoder's flush in SeekToStart; left set, Next would report the end
  // as soon as the decoder asked for a packet.
  draining_ = false;
  return codec_->SeekToStart(error);
}

}  // namespace engine
