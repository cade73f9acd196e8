/*
 * Reads and writes WAV files of 16-bit mono or stereo samples. Constructing a `Reader` does the
 * checking: it walks the chunks, validates the format and size, and leaves the stream at the first
 * sample. `load` then copies the samples in one read, while `seconds` needs only the frame count
 * and rate. The structs mirror the file's bytes, so their field order and sizes must not change.
 */
#include "engine/assets/Wav.h"

#include <algorithm>
#include <bit>
#include <fstream>

namespace kf {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields are copied as they lie in the file");

constexpr std::uint16_t PlainSamples = 1;

struct Chunk {
    char name[4];
    std::uint32_t size;

    bool is(std::string_view wanted) const { return std::string_view(name, 4) == wanted; }
};

struct Format {
    std::uint16_t encoding, channels;
    std::uint32_t rate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bits;

    bool playable() const
    {
        return encoding == PlainSamples && bits == 16 && channels >= 1 && channels <= 2 && rate > 0;
    }
};

/// An open file, read up to its first sample.
class Reader {
public:
    // Opening at the end lets `tellg` give the file's size before the stream goes back to the
    // start.
    explicit Reader(std::string_view file) : file(file), stream(Assets::path(file), std::ios::binary | std::ios::ate)
    {
        if (!stream)
            throw AssetError(file, "cannot be read");
        const std::streamoff fileSize = stream.tellg();
        stream.seekg(0);
        if (!next<Chunk>().is("RIFF"))
            throw AssetError(file, "is not a WAV file");
        next<std::uint32_t>();
        const std::uint32_t size = findSamples();
        // Samples that come before a format chunk leave `format` all zero, which is refused here
        // too.
        if (!format.playable())
            throw AssetError(file, "is not 16-bit mono or stereo");
        if (size > fileSize - stream.tellg())
            throw AssetError(file, "is cut short");
        // Rounds down to whole frames: 10 bytes of stereo make 2 frames, and the last 2 bytes are
        // not read.
        frames = size / (sizeof(std::int16_t) * format.channels);
    }

    void read(void* into, std::size_t size)
    {
        if (!stream.read(static_cast<char*>(into), std::streamsize(size)))
            throw AssetError(file, "is cut short");
    }

    Format format{};
    std::size_t frames = 0;

private:
    template <class T>
    T next()
    {
        T value;
        read(&value, sizeof value);
        return value;
    }

    std::uint32_t findSamples()
    {
        for (;;) {
            const auto chunk = next<Chunk>();
            if (chunk.is("data"))
                return chunk.size;
            // Chunks are padded to an even size, so one of 5 bytes takes up 6. The end is worked
            // out before the format is read, so a format chunk of 18 bytes has its first 16 read
            // and the rest skipped.
            const auto end = stream.tellg() + std::streamoff(chunk.size) + std::streamoff(chunk.size % 2);
            if (chunk.is("fmt "))
                format = next<Format>();
            stream.seekg(end);
        }
    }

    // Only a view, so the caller's name has to outlive the reader.
    std::string_view file;
    std::ifstream stream;
};

} // namespace

Wav Wav::load(std::string_view file)
{
    Reader reader(file);
    Wav wav{int(reader.format.rate), reader.format.channels};
    wav.samples.resize(reader.frames * reader.format.channels);
    reader.read(wav.samples.data(), std::span(wav.samples).size_bytes());
    return wav;
}

float Wav::seconds(std::string_view file)
{
    const Reader reader(file);
    return float(reader.frames) / float(reader.format.rate);
}

Bytes Wav::encode() const
{
    struct Header {
        Chunk riff;
        char kind[4];
        Chunk formatChunk;
        Format format;
        Chunk data;
    };
    const auto size = std::uint32_t(std::span(samples).size_bytes());
    const auto frame = std::uint16_t(channels * sizeof(std::int16_t));
    const Header header{
        {{'R', 'I', 'F', 'F'}, std::uint32_t(sizeof(Header) - sizeof(Chunk) + size)},
        {'W', 'A', 'V', 'E'},
        {{'f', 'm', 't', ' '}, sizeof(Format)},
        {PlainSamples, std::uint16_t(channels), std::uint32_t(rate), std::uint32_t(rate * frame), frame, 16},
        {{'d', 'a', 't', 'a'}, size},
    };
    Bytes bytes(sizeof header + size);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(&header), sizeof header, bytes.data());
    std::copy_n(reinterpret_cast<const std::uint8_t*>(samples.data()), size, bytes.data() + sizeof header);
    return bytes;
}

} // namespace kf
