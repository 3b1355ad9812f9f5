#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/LoopbackFormat.hpp"

namespace plat {

class SilentMixer;

// The game's sound output: an OpenAL device with its context, made current when
// opened. The game never stops for audio: when no sound device opens it runs on
// a silent one whose clock still runs, so clips end on time and sources report
// what they would on speakers. Open one device at a time; it must outlive the
// clips and voices made on it.
class AudioDevice {
 public:
  enum class Output {
    Speakers,  // a real device
    Silent,    // OpenAL's null device, or the silent fallback
    Loopback,  // rendered on demand by render(), for tests
  };

  // The named device, or the system default when `deviceName` is null.
  explicit AudioDevice(const char* deviceName = nullptr);
  // A loopback device: nothing plays until render() asks for samples.
  explicit AudioDevice(const LoopbackFormat& format);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  Output output() const { return output_; }
  // False only when OpenAL gave no context at all; clips and voices then do nothing.
  bool hasContext() const { return context_ != nullptr; }

  // Once per frame with the real time elapsed: advances the silent fallback,
  // which has no sound card to keep its time (its mixer renders on a thread).
  void update(double realSeconds);

  // Renders the next frames of a loopback device, interleaved, as many as fit
  // in `out`. False (and nothing rendered) when this is not a loopback device of
  // that sample type or `out` does not hold whole frames.
  bool render(std::span<float> out);
  bool render(std::span<std::int16_t> out);

  // The whole device, for when the app loses focus: sources keep their state and
  // position, and nothing advances until resume().
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

 private:
  // Entry points of ALC_SOFT_loopback and ALC_SOFT_pause_device, looked up at run time.
  using RenderSamples = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
  using DeviceControl = void (*)(ALCdevice*);
  // ALC_EXT_thread_local_context's.
  using SetThreadContext = ALCboolean (*)(ALCcontext*);
  using GetThreadContext = ALCcontext* (*)();

  // Makes the context current, for the whole process and for the calling thread.
  void makeCurrent();
  bool openLoopback(const LoopbackFormat& format);
  bool renderLoopback(void* out, std::size_t sampleCount, std::size_t sampleBytes, LoopbackFormat::Sample sample);
  // Loopback devices, the tests' and the silent fallback, run only when rendered.
  bool rendersItself() const { return renderSamples_ != nullptr; }

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  Output output_ = Output::Silent;
  LoopbackFormat format_;
  RenderSamples renderSamples_ = nullptr;
  DeviceControl pauseDevice_ = nullptr;
  DeviceControl resumeDevice_ = nullptr;
  // Set once the opening thread has the context as its own.
  SetThreadContext setThreadContext_ = nullptr;
  GetThreadContext getThreadContext_ = nullptr;
  bool paused_ = false;
  double pendingFrames_ = 0.0;
  std::unique_ptr<SilentMixer> silentMixer_;
};

}  // namespace plat
