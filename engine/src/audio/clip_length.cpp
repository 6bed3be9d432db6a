// Lengths of WAV, MP3 and OGG clips from their headers alone, without decoding any audio.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio.h"

namespace eng {

namespace {

// Built from single bytes, so the result does not depend on the machine's byte order or on p being
// aligned. The caller makes sure that the bytes exist.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t be32(const unsigned char* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}
std::uint64_t le64(const unsigned char* p) {
    return static_cast<std::uint64_t>(le32(p)) | (static_cast<std::uint64_t>(le32(p + 4)) << 32);
}

double fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return -1;
}

// RIFF/WAVE: the data chunk's size over the format's bytes per second.
double wavLength(const unsigned char* d, std::size_t n, std::string* error) {
    std::size_t pos = 12;
    std::uint32_t byteRate = 0;
    while (pos + 8 <= n) {
        const unsigned char* id = d + pos;
        std::uint64_t size = le32(d + pos + 4);
        std::size_t body = pos + 8;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > n) return fail(error, "WAV: short format chunk");
            // Average bytes per second. At 176400, a data chunk of 441000 bytes gives 2500 ms.
            byteRate = le32(d + body + 8);
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (byteRate == 0) return fail(error, "WAV: no format before the data");
            // Writers that stream leave the size open: the data runs to the end of the file.
            std::uint64_t left = n - body;
            if (size > left) size = left;
            return static_cast<double>(size) * 1000.0 / byteRate;
        }
        // Chunks are padded to an even length: a body of 5 bytes is followed by one more that its
        // size does not count.
        pos = body + static_cast<std::size_t>(size) + (size & 1);
    }
    return fail(error, "WAV: no data chunk");
}

// MPEG audio frame header.
struct MpegFrame {
    int bytes = 0;
    int samples = 0;
    int rate = 0;
    int version = 0;  // 1, 2, or 25 for 2.5
    int channels = 2;
};

bool mpegHeader(const unsigned char* p, MpegFrame& f) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
    int ver = (p[1] >> 3) & 3;    // 0: 2.5, 2: 2, 3: 1
    int layer = (p[1] >> 1) & 3;  // 1: III, 2: II, 3: I
    int bri = (p[2] >> 4) & 15;
    int sri = (p[2] >> 2) & 3;
    int pad = (p[2] >> 1) & 1;
    // Reserved version, layer and sample rate, free bit rate (0) and the forbidden 15. Refusing
    // them also keeps the table indices below in range and the rate above zero.
    if (ver == 1 || layer == 0 || bri == 0 || bri == 15 || sri == 3) return false;
    static const int rates[3] = {44100, 48000, 32000};
    static const int br[2][3][15] = {
        // MPEG 1: layer I, II, III
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        // MPEG 2 and 2.5: layer I, II, III
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    bool v1 = ver == 3;
    int li = 3 - layer;  // 0: I, 1: II, 2: III
    int kbps = br[v1 ? 0 : 1][li][bri];
    // Versions 2 and 2.5 run at a half and a quarter of the table's rates: 44100 becomes 22050 or
    // 11025.
    int rate = rates[sri] >> (ver == 3 ? 0 : ver == 2 ? 1 : 2);
    f.rate = rate;
    f.version = v1 ? 1 : ver == 2 ? 2 : 25;
    f.channels = ((p[3] >> 6) & 3) == 3 ? 1 : 2;
    if (li == 0) {
        f.samples = 384;
        f.bytes = (12 * kbps * 1000 / rate + pad) * 4;
    } else if (li == 1 || v1) {
        f.samples = 1152;
        // At 128 kbit/s and 44100 Hz this gives 417 bytes, or 418 with padding. It includes the
        // header, so it leads from one header to the next.
        f.bytes = 144 * kbps * 1000 / rate + pad;
    } else {
        f.samples = 576;
        f.bytes = 72 * kbps * 1000 / rate + pad;
    }
    return f.bytes >= 4;
}

// Frames of an encoder's Xing/Info header frame, or -1 when the frame holds none.
long xingFrames(const unsigned char* d, std::size_t n, std::size_t pos, const MpegFrame& f) {
    // The tag lies behind the four header bytes and the side information, whose size depends on
    // version and channels: 36 bytes into a stereo frame of MPEG 1.
    std::size_t side = f.version == 1 ? (f.channels == 1 ? 17 : 32) : (f.channels == 1 ? 9 : 17);
    std::size_t at = pos + 4 + side;
    if (at + 12 > n) return -1;
    if (std::memcmp(d + at, "Xing", 4) != 0 && std::memcmp(d + at, "Info", 4) != 0) return -1;
    std::uint32_t flags = be32(d + at + 4);
    // Bit 0 says that a frame count follows the flags. Without it the caller counts the frames
    // itself.
    if (!(flags & 1)) return -1;
    return static_cast<long>(be32(d + at + 8));
}

double mp3Length(const unsigned char* d, std::size_t n, std::string* error) {
    std::size_t pos = 0;
    // ID3v2 tags, possibly several.
    while (pos + 10 <= n && std::memcmp(d + pos, "ID3", 3) == 0) {
        // The tag's size holds seven bits to a byte, so 0, 0, 2, 1 means 257. It leaves out the
        // ten bytes of header and, when flagged, the ten of a footer.
        std::size_t size = (static_cast<std::size_t>(d[pos + 6] & 0x7F) << 21) |
                           (static_cast<std::size_t>(d[pos + 7] & 0x7F) << 14) |
                           (static_cast<std::size_t>(d[pos + 8] & 0x7F) << 7) |
                           static_cast<std::size_t>(d[pos + 9] & 0x7F);
        pos += 10 + size + ((d[pos + 5] & 0x10) ? 10 : 0);
    }
    double samples = 0;
    int rate = 0;
    bool first = true;
    while (pos + 4 <= n) {
        MpegFrame f;
        // A frame counts only when its header is sound and the next header (or the end) follows.
        bool ok = mpegHeader(d + pos, f) && (rate == 0 || f.rate == rate);
        // A frame that fits but has fewer than four bytes after it is accepted on its own header,
        // as nothing follows that could confirm it.
        if (ok && pos + static_cast<std::size_t>(f.bytes) + 4 <= n) {
            MpegFrame next;
            ok = mpegHeader(d + pos + f.bytes, next) ||
                 std::memcmp(d + pos + f.bytes, "TAG", 3) == 0 ||
                 std::memcmp(d + pos + f.bytes, "APET", 4) == 0 ||
                 std::memcmp(d + pos + f.bytes, "LYRI", 4) == 0;
        } else if (ok && pos + static_cast<std::size_t>(f.bytes) > n) {
            ok = false;  // cut short: not a whole frame
        }
        if (!ok) {
            // Once audio has been found, TAG marks the closing tag, and its text is not searched
            // for chance headers.
            if (rate != 0 && pos + 3 <= n && std::memcmp(d + pos, "TAG", 3) == 0) break;
            ++pos;  // lost sync: look further
            continue;
        }
        if (first) {
            first = false;
            long frames = xingFrames(d, n, pos, f);
            // The count stands for the whole clip, so nothing more is scanned: 1000 frames of 1152
            // samples at 44100 Hz last about 26122 ms.
            if (frames >= 0) return static_cast<double>(frames) * f.samples * 1000.0 / f.rate;
        }
        // The first frame fixes the rate, and a later header with another is taken for lost sync;
        // so one division at the end serves for all samples.
        rate = f.rate;
        samples += f.samples;
        pos += static_cast<std::size_t>(f.bytes);
    }
    if (rate == 0) return fail(error, "MP3: no audio frames");
    return samples * 1000.0 / rate;
}

// OGG: the granule position of the stream's last page, over the rate of its first header.
double oggLength(const unsigned char* d, std::size_t n, std::string* error) {
    std::size_t pos = 0;
    std::uint32_t serial = 0;
    double rate = 0;
    std::uint64_t preskip = 0;
    std::int64_t last = -1;
    bool firstPage = true;
    while (pos + 27 <= n && std::memcmp(d + pos, "OggS", 4) == 0) {
        int segments = d[pos + 26];
        if (pos + 27 + static_cast<std::size_t>(segments) > n) break;
        std::size_t body = pos + 27 + static_cast<std::size_t>(segments);
        std::size_t size = 0;
        for (int i = 0; i < segments; ++i) size += d[pos + 27 + static_cast<std::size_t>(i)];
        if (body + size > n) break;  // cut short
        std::uint32_t pageSerial = le32(d + pos + 14);
        if (firstPage) {
            firstPage = false;
            serial = pageSerial;
            if (size >= 16 && d[body] == 1 && std::memcmp(d + body + 1, "vorbis", 6) == 0) {
                rate = le32(d + body + 12);
            } else if (size >= 19 && std::memcmp(d + body, "OpusHead", 8) == 0) {
                // Opus granules count at 48000 Hz whatever the rate of the source; the pre-skip is
                // decoder start-up that is not played.
                rate = 48000;
                preskip = le16(d + body + 10);
            } else {
                return fail(error, "OGG: neither Vorbis nor Opus");
            }
        }
        std::uint64_t granule = le64(d + pos + 6);
        // All ones mark a page on which no packet ends, and other serials belong to streams
        // interleaved with the first; neither may change the length.
        if (pageSerial == serial && granule != ~std::uint64_t{0})
            last = static_cast<std::int64_t>(granule);
        pos = body + size;
    }
    if (rate <= 0) return fail(error, "OGG: no stream header");
    if (last < 0) return fail(error, "OGG: no audio pages");
    double samples = static_cast<double>(last) - static_cast<double>(preskip);
    // With granule 480312 and a pre-skip of 312 this gives 10000 ms; a stream no longer than its
    // pre-skip counts as 0, not as an error.
    return samples > 0 ? samples * 1000.0 / rate : 0;
}

}  // namespace

// Chosen by the first bytes, not by the file's name. Each length test comes before the bytes it
// guards are read, so d is not touched when n is 0. The MP3 test looks at the sync bits only;
// mp3Length settles whether frames follow.
double clipLengthMs(const unsigned char* d, std::size_t n, std::string* error) {
    if (n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WAVE", 4) == 0)
        return wavLength(d, n, error);
    if (n >= 4 && std::memcmp(d, "OggS", 4) == 0) return oggLength(d, n, error);
    if (n >= 3 && (std::memcmp(d, "ID3", 3) == 0 || (d[0] == 0xFF && (d[1] & 0xE0) == 0xE0)))
        return mp3Length(d, n, error);
    return fail(error, "not a WAV, MP3 or OGG clip");
}

double clipLengthMs(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(error, "cannot read " + file.string());
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (in.bad()) return fail(error, "cannot read " + file.string());
    return clipLengthMs(bytes.data(), bytes.size(), error);
}

}  // namespace eng
