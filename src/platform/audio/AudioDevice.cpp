#include "platform/audio/AudioDevice.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

#include "platform/app/Log.hpp"
#include "platform/audio/SilentMixer.hpp"

namespace plat {

namespace {

// Values fixed by the ALC_SOFT_loopback extension, declared here so that the
// build does not depend on which extensions a platform's headers list.
constexpr ALCint kFormatChannels = 0x1990;
constexpr ALCint kFormatType = 0x1991;
constexpr ALCint kSampleShort = 0x1402;
constexpr ALCint kSampleFloat = 0x1406;
constexpr ALCint kChannelsMono = 0x1500;
constexpr ALCint kChannelsStereo = 0x1501;
using OpenLoopbackDevice = ALCdevice* (*)(const ALCchar*);
using IsRenderFormatSupported = ALCboolean (*)(ALCdevice*, ALCsizei, ALCenum, ALCenum);

// The silent fallback only keeps time, so it mixes as little as OpenAL allows.
constexpr int kSilentSampleRate = SilentMixer::kSampleRate;
// After a stall (a debugger, a long load) the silent clock skips ahead at most this far.
constexpr double kLongestSilentStep = SilentMixer::kMostOwedSeconds;

template <typename Function>
Function alcFunction(ALCdevice* device, const char* name) {
  return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

const char* deviceName(ALCdevice* device) {
  const char* name = alcIsExtensionPresent(device, "ALC_ENUMERATE_ALL_EXT")
                         ? alcGetString(device, ALC_ALL_DEVICES_SPECIFIER)
                         : alcGetString(device, ALC_DEVICE_SPECIFIER);
  return name ? name : "";
}

// OpenAL Soft's null backend names its only device "No Output".
bool isNullDevice(ALCdevice* device) { return std::string_view(deviceName(device)) == "No Output"; }

ALCint alcSampleType(LoopbackFormat::Sample sample) {
  return sample == LoopbackFormat::Sample::Int16 ? kSampleShort : kSampleFloat;
}

}  // namespace

AudioDevice::AudioDevice(const char* name) {
  device_ = alcOpenDevice(name);
  if (device_) {
    context_ = alcCreateContext(device_, nullptr);
    if (!context_) {
      alcCloseDevice(device_);
      device_ = nullptr;
    }
  }
  if (context_) {
    makeCurrent();
    output_ = isNullDevice(device_) ? Output::Silent : Output::Speakers;
    if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
      pauseDevice_ = alcFunction<DeviceControl>(device_, "alcDevicePauseSOFT");
      resumeDevice_ = alcFunction<DeviceControl>(device_, "alcDeviceResumeSOFT");
    }
  } else if (openLoopback({kSilentSampleRate, 1, LoopbackFormat::Sample::Float32})) {
    output_ = Output::Silent;
    silentMixer_ = std::make_unique<SilentMixer>(device_, renderSamples_);
  }
  if (output_ == Output::Silent)
    log::info("Audio: no sound device, the game plays silently");
  else
    log::info(fmt::format("Audio: playing on \"{}\"", deviceName(device_)));
}

AudioDevice::AudioDevice(const LoopbackFormat& format) {
  if (openLoopback(format))
    output_ = Output::Loopback;
  else
    log::error(fmt::format("Audio: no loopback device for {} Hz, {} channels", format.sampleRate, format.channels));
}

AudioDevice::~AudioDevice() {
  // The mixer renders the device until it stops.
  silentMixer_.reset();
  if (context_) {
    if (setThreadContext_ && getThreadContext_() == context_) setThreadContext_(nullptr);
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

bool AudioDevice::openLoopback(const LoopbackFormat& format) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  if (format.channels != 1 && format.channels != 2) return false;
  const auto open = alcFunction<OpenLoopbackDevice>(nullptr, "alcLoopbackOpenDeviceSOFT");
  const auto supports = alcFunction<IsRenderFormatSupported>(nullptr, "alcIsRenderFormatSupportedSOFT");
  const auto render = alcFunction<RenderSamples>(nullptr, "alcRenderSamplesSOFT");
  if (!open || !supports || !render) return false;

  const ALCint channels = format.channels == 1 ? kChannelsMono : kChannelsStereo;
  const ALCint type = alcSampleType(format.sample);
  ALCdevice* device = open(nullptr);
  if (!device) return false;
  const ALCint attributes[] = {kFormatChannels, channels, kFormatType, type, ALC_FREQUENCY, format.sampleRate, 0};
  ALCcontext* context = supports(device, format.sampleRate, channels, type) ? alcCreateContext(device, attributes) : nullptr;
  if (!context) {
    alcCloseDevice(device);
    return false;
  }
  device_ = device;
  context_ = context;
  makeCurrent();
  format_ = format;
  renderSamples_ = render;
  return true;
}

void AudioDevice::makeCurrent() {
  alcMakeContextCurrent(context_);
  // Every AL call finds its context first: the process-wide current one behind a lock
  // shared by all threads, a thread's own without it. The frame's calls (a pitch, a
  // gain) are made on the thread that opened the device, so that thread gets its own;
  // any other thread still finds the process-wide one.
  if (!alcIsExtensionPresent(nullptr, "ALC_EXT_thread_local_context")) return;
  const auto set = alcFunction<SetThreadContext>(nullptr, "alcSetThreadContext");
  const auto get = alcFunction<GetThreadContext>(nullptr, "alcGetThreadContext");
  if (!set || !get || !set(context_)) return;
  setThreadContext_ = set;
  getThreadContext_ = get;
}

void AudioDevice::update(double realSeconds) {
  if (!silentMixer_ || paused_ || !(realSeconds > 0.0)) return;
  pendingFrames_ += std::min(realSeconds, kLongestSilentStep) * kSilentSampleRate;
  // Never negative and at most a few seconds of samples: the whole part is a plain
  // conversion (floor is a library call on the baseline instruction set).
  const auto frames = static_cast<std::uint32_t>(pendingFrames_);
  pendingFrames_ -= frames;
  silentMixer_->advance(frames);
}

bool AudioDevice::render(std::span<float> out) {
  return renderLoopback(out.data(), out.size(), sizeof(float), LoopbackFormat::Sample::Float32);
}

bool AudioDevice::render(std::span<std::int16_t> out) {
  return renderLoopback(out.data(), out.size(), sizeof(std::int16_t), LoopbackFormat::Sample::Int16);
}

bool AudioDevice::renderLoopback(void* out, std::size_t sampleCount, std::size_t sampleBytes,
                                 LoopbackFormat::Sample sample) {
  if (output_ != Output::Loopback || sample != format_.sample) return false;
  const auto channels = static_cast<std::size_t>(format_.channels);
  if (sampleCount % channels != 0 || sampleCount / channels > static_cast<std::size_t>(INT_MAX)) return false;
  if (paused_)
    std::memset(out, 0, sampleCount * sampleBytes);
  else
    renderSamples_(device_, out, static_cast<ALCsizei>(sampleCount / channels));
  return true;
}

void AudioDevice::pause() {
  if (paused_ || !context_) return;
  if (!rendersItself()) {
    if (!pauseDevice_) return;
    pauseDevice_(device_);
  }
  paused_ = true;
}

void AudioDevice::resume() {
  if (!paused_) return;
  if (!rendersItself()) resumeDevice_(device_);
  paused_ = false;
}

}  // namespace plat
