/*
 * Plays sounds through OpenAL with a fixed pool of voices and one buffer for each file, loaded on
 * first use. `start` finds the buffer, picks a voice and stamps it with a new ticket; `adjust` and
 * `stop` look the voice up by that ticket and do nothing once it has been given away. Fading by
 * distance is already part of the gain that arrives here, so OpenAL's own distance model is off
 * and a position serves only as a direction.
 */
#include "engine/audio/Mixer.h"

#include "engine/assets/Wav.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <limits>

namespace kf {
namespace {

constexpr std::size_t VoiceCount = 64;
constexpr int LoopbackRate = 44100;

// Shared by successive mixers, so a ticket from a closed one matches no voice of the next. The
// first ticket is 1, which leaves 0 to mean no voice.
Mixer::Ticket lastTicket = 0;

} // namespace

struct Mixer::Device {
    Device(ALCdevice* handle, std::vector<ALCint> attributes, bool loopback) : handle(handle), loopback(loopback)
    {
        // The limiter turns the whole mix down, rather than let it clip, when too much happens at once.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        if (handle)
            context = alcCreateContext(handle, attributes.data());
        // The current context is process-wide, so one set on the opening thread serves the other
        // threads too.
        if (context)
            alcMakeContextCurrent(context);
    }

    ~Device()
    {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle)
            alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context = nullptr;
    bool loopback;
    bool suspended = false;
};

std::unique_ptr<Mixer> Mixer::openSpeakers()
{
    // If the device or the context fails to open, `context` stays null and the destructor closes
    // whatever was opened.
    auto device = std::make_unique<Device>(alcOpenDevice(nullptr), std::vector<ALCint>{}, false);
    return std::unique_ptr<Mixer>(device->context ? new Mixer(std::move(device)) : nullptr);
}

std::unique_ptr<Mixer> Mixer::openLoopback()
{
    const std::vector<ALCint> format{
        ALC_FREQUENCY, LoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    };
    auto device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), format, true);
    return std::unique_ptr<Mixer>(device->context ? new Mixer(std::move(device)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Device> opened) : device(std::move(opened)), voices(VoiceCount)
{
    alDistanceModel(AL_NONE);
    const ALint bestResampler = alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_SOURCE_RESAMPLER_SOFT, bestResampler);
    }
}

Mixer::~Mixer()
{
    // Sources go first, since OpenAL refuses to delete a buffer that a source still holds.
    // `device`, and with it the context that these calls need, is destroyed only after this body.
    for (const Voice& voice : voices)
        alDeleteSources(1, &voice.source);
    for (const auto& [file, buffer] : buffers)
        alDeleteBuffers(1, &buffer.name);
}

Mixer::Ticket Mixer::start(std::string_view file, float fromSecond, const Voicing& voicing)
{
    const Buffer& buffer = bufferOf(file);
    Voice& voice = spareVoice();
    voice.ticket = ++lastTicket;
    voice.buffer = buffer.name;
    voice.seconds = buffer.seconds;
    // OpenAL refuses a new buffer on a source that is playing or paused.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, ALint(buffer.name));
    alSourcef(voice.source, AL_SEC_OFFSET, fromSecond);
    // Comes before playing, so that the first samples already have their gain and direction.
    adjust(voice.ticket, voicing);
    alSourcePlay(voice.source);
    return voice.ticket;
}

void Mixer::adjust(Ticket ticket, const Voicing& voicing)
{
    Voice* voice = find(ticket);
    if (!voice)
        return;
    voice->loop = voicing.loop;
    alSourcef(voice->source, AL_GAIN, voicing.gain);
    alSourcef(voice->source, AL_PITCH, voicing.pitch);
    alSourcei(voice->source, AL_LOOPING, voicing.loop);
    // OpenAL's listener stays at the origin, looking down -z.
    alSource3f(voice->source, AL_POSITION, voicing.direction.x, voicing.direction.y, -voicing.direction.z);
}

void Mixer::stop(Ticket ticket)
{
    if (const Voice* voice = find(ticket))
        alSourceStop(voice->source);
}

void Mixer::setSuspended(bool suspended)
{
    device->suspended = suspended;
    if (!device->loopback)
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device->handle);
}

void Mixer::releaseUnused()
{
    for (Voice& voice : voices) {
        // Detaching comes first, because an attached buffer cannot be deleted; the 0 also takes
        // the voice out of the search below.
        if (voice.secondsLeft() == 0)
            alSourcei(voice.source, AL_BUFFER, voice.buffer = 0);
    }
    std::erase_if(buffers, [this](const auto& entry) {
        const bool unused = std::ranges::find(voices, entry.second.name, &Voice::buffer) == voices.end();
        if (unused)
            alDeleteBuffers(1, &entry.second.name);
        return unused;
    });
}

void Mixer::render(std::span<float> stereo)
{
    // Samples are counted in stereo pairs: a span of 1024 floats asks for 512.
    if (device->loopback && !device->suspended)
        alcRenderSamplesSOFT(device->handle, stereo.data(), ALCsizei(stereo.size() / 2));
}

const Mixer::Buffer& Mixer::bufferOf(std::string_view file)
{
    if (const auto known = buffers.find(file); known != buffers.end())
        return known->second;
    const Wav wav = Wav::load(file);
    // `samples` counts all channels together: 88200 samples at 44100 Hz in two channels last 1
    // second.
    Buffer buffer{.seconds = float(wav.samples.size()) / float(wav.rate * wav.channels)};
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, wav.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wav.samples.data(),
                 ALsizei(std::span(wav.samples).size_bytes()), wav.rate);
    return buffers.emplace(file, buffer).first->second;
}

float Mixer::Voice::secondsLeft() const
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING)
        return 0;
    // Counts as endless, so a loop is taken over only when every voice is looping.
    if (loop)
        return std::numeric_limits<float>::max();
    ALfloat played = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &played);
    return seconds - played;
}

Mixer::Voice& Mixer::spareVoice()
{
    // A voice that is not playing reports exactly 0. If none is idle, then among voices with 2.5
    // and 0.4 seconds left and a loop, the one with 0.4 is taken.
    const auto idle = std::ranges::find(voices, 0.f, &Voice::secondsLeft);
    return idle != voices.end() ? *idle : *std::ranges::min_element(voices, {}, &Voice::secondsLeft);
}

Mixer::Voice* Mixer::find(Ticket ticket)
{
    const auto voice = std::ranges::find(voices, ticket, &Voice::ticket);
    return voice == voices.end() ? nullptr : &*voice;
}

} // namespace kf
