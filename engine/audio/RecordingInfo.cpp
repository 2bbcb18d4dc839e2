#include "engine/audio/RecordingInfo.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>

#include "engine/core/FileMemo.h"

namespace engine {

namespace {

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// The Ogg page checksum: CRC-32 with polynomial 0x04C11DB7, not reflected, starting at 0.
// Eight bytes a step through eight tables (the same sums as one byte at a time with the
// first table), since every recording is checked whole when the game starts.
std::uint32_t oggCrc(const unsigned char* p, std::size_t n, std::uint32_t crc) {
    static const auto tables = [] {
        std::array<std::array<std::uint32_t, 256>, 8> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int b = 0; b < 8; ++b) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[0][i] = r;
        }
        for (std::uint32_t i = 0; i < 256; ++i)
            for (int k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
        return t;
    }();
    const auto& t = tables;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint32_t a = crc ^ (std::uint32_t(p[i]) << 24 | std::uint32_t(p[i + 1]) << 16 |
                                       std::uint32_t(p[i + 2]) << 8 | std::uint32_t(p[i + 3]));
        crc = t[7][a >> 24] ^ t[6][(a >> 16) & 0xFF] ^ t[5][(a >> 8) & 0xFF] ^ t[4][a & 0xFF] ^ t[3][p[i + 4]] ^
              t[2][p[i + 5]] ^ t[1][p[i + 6]] ^ t[0][p[i + 7]];
    }
    for (; i < n; ++i) crc = (crc << 8) ^ t[0][((crc >> 24) ^ p[i]) & 0xFFu];
    return crc;
}

// Walks every page of an Ogg file: each must be whole, carry its right checksum and
// follow the one before it in its stream, and every stream must reach its last page.
// This finds a file cut short (anywhere, even between pages) and damaged bytes, which
// vorbisfile would otherwise pass over and play what still decodes. It decodes nothing,
// so it stays cheap enough for every recording at start-up.
bool checkOggPages(const std::string& path, const std::string& bytes, std::string& error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    auto cutShort = [&] {
        error = path + ": the recording is cut short";
        return false;
    };
    auto damaged = [&] {
        error = path + ": damaged data in the recording";
        return false;
    };
    struct Stream {
        std::uint32_t next = 0;  // the page number that must come next
        bool ended = false;
    };
    std::map<std::uint32_t, Stream> streams;
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    while (at < size) {
        const unsigned char* p = data + at;
        if (size - at < 27) return std::memcmp(p, "OggS", std::min<std::size_t>(4, size - at)) == 0 ? cutShort() : damaged();
        if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) return damaged();
        const unsigned flags = p[5];
        const std::uint32_t serial = le32(p + 14), number = le32(p + 18), crc = le32(p + 22);
        const std::size_t segments = p[26];
        if (size - at < 27 + segments) return cutShort();
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += p[27 + i];
        const std::size_t length = 27 + segments + body;
        if (size - at < length) return cutShort();
        static const unsigned char zero[4] = {0, 0, 0, 0};
        std::uint32_t sum = oggCrc(p, 22, 0);
        sum = oggCrc(zero, 4, sum);
        sum = oggCrc(p + 26, length - 26, sum);
        if (sum != crc) return damaged();
        auto [it, fresh] = streams.try_emplace(serial);
        Stream& s = it->second;
        // A stream begins with its first page, numbers its pages one by one and ends once.
        if (fresh != ((flags & 0x02) != 0) || s.ended || number != s.next) return damaged();
        s.next = number + 1;
        if (flags & 0x04) s.ended = true;
        at += length;
    }
    if (streams.empty()) return cutShort();
    for (auto& [serial, s] : streams)
        if (!s.ended) return cutShort();
    return true;
}

// vorbisfile's refusals, in words.
std::string vorbisProblem(int code) {
    switch (code) {
    case OV_EREAD: return "cannot read the file";
    case OV_ENOTVORBIS: return "not an Ogg Vorbis recording";
    case OV_EVERSION: return "an Ogg Vorbis version this game cannot play";
    case OV_EBADHEADER: return "damaged data in the recording's header";
    case OV_EFAULT: return "the recording could not be decoded";
    default: return "damaged data in the recording";
    }
}

// vorbisfile reads the bytes already in memory: the file is read once, through the
// files, which refuse anything but a plain file.
struct Memory {
    const std::string& bytes;
    std::size_t at = 0;
};

std::size_t memoryRead(void* to, std::size_t size, std::size_t count, void* source) {
    auto& m = *static_cast<Memory*>(source);
    if (size == 0) return 0;
    const std::size_t n = std::min(count, (m.bytes.size() - m.at) / size);
    std::memcpy(to, m.bytes.data() + m.at, n * size);
    m.at += n * size;
    return n;
}

int memorySeek(void* source, ogg_int64_t offset, int whence) {
    auto& m = *static_cast<Memory*>(source);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m.at) : ogg_int64_t(m.bytes.size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > ogg_int64_t(m.bytes.size())) return -1;
    m.at = std::size_t(to);
    return 0;
}

long memoryTell(void* source) { return long(static_cast<Memory*>(source)->at); }

bool readOgg(const std::string& path, const std::string& bytes, RecordingInfo& info, std::string& error) {
    if (!checkOggPages(path, bytes, error)) return false;
    Memory memory{bytes};
    const ov_callbacks callbacks{memoryRead, memorySeek, nullptr, memoryTell};
    OggVorbis_File vf;
    if (int r = ov_open_callbacks(&memory, &vf, nullptr, 0, callbacks); r != 0) {
        error = path + ": " + vorbisProblem(r);
        return false;
    }
    const vorbis_info* vi = ov_info(&vf, -1);
    double total = ov_time_total(&vf, -1);
    if (!vi || total < 0) {
        ov_clear(&vf);
        error = path + ": the recording has no length";
        return false;
    }
    info.duration = total;
    info.sampleRate = int(vi->rate);
    info.channels = vi->channels;
    ov_clear(&vf);
    return true;
}

// RIFF/WAVE: walk the chunks for "fmt " and "data". The data chunk may be cut short
// (a file truncated while written); what is there is what plays.
bool readWav(const std::string& bytes, const std::string& path, RecordingInfo& info, std::string& error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::uint64_t fileSize = bytes.size();
    std::uint16_t blockAlign = 0;
    std::uint32_t rate = 0;
    std::uint16_t channels = 0;
    bool haveFmt = false;
    std::uint64_t at = 12;
    while (at + 8 <= fileSize) {
        const unsigned char* head = data + at;
        std::uint64_t size = le32(head + 4);
        std::uint64_t body = at + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            const unsigned char* fmt = data + body;
            if (size < 16 || fileSize - body < 16) {
                error = path + ": WAV format chunk is too short";
                return false;
            }
            channels = le16(fmt + 2);
            rate = le32(fmt + 4);
            blockAlign = le16(fmt + 12);
            haveFmt = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!haveFmt) {
                error = path + ": WAV data comes before its format";
                return false;
            }
            if (channels == 0 || rate == 0 || blockAlign == 0) {
                error = path + ": WAV format has no channels, rate or frame size";
                return false;
            }
            std::uint64_t avail = fileSize - body;
            if (size > avail) size = avail;
            info.duration = double(size / blockAlign) / double(rate);
            info.sampleRate = int(rate);
            info.channels = channels;
            return true;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    error = path + (haveFmt ? ": WAV file has no data chunk" : ": WAV file has no format chunk");
    return false;
}

}  // namespace

namespace {

bool readUncached(const Files& files, const std::string& name, RecordingInfo& info, std::string& error) {
    const std::string path = files.path(name);
    std::string bytes, why;
    if (!files.read(name, bytes, why)) {
        error = path + ": " + why;
        return false;
    }
    if (bytes.size() < 12) {
        error = path + ": too short to be a recording";
        return false;
    }
    info = {};
    if (bytes.compare(0, 4, "OggS") == 0) return readOgg(path, bytes, info, error);
    if (bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) return readWav(bytes, path, info, error);
    error = path + ": neither an OGG nor a WAV recording";
    return false;
}

}  // namespace

bool readRecordingInfo(const std::string& path, RecordingInfo& info, std::string& error) {
    return readRecordingInfo(systemFiles(), path, info, error);
}

bool readRecordingInfo(const Files& files, const std::string& name, RecordingInfo& info, std::string& error) {
    // What a file holds is read once per process: every game started in one process
    // prepares every recording.
    struct Read {
        bool ok = false;
        RecordingInfo info;
        std::string error;
    };
    static FileMemo<Read> seen;
    Read read = seen.get(files, name, [&files](const std::string& n) {
        Read r;
        r.ok = readUncached(files, n, r.info, r.error);
        return r;
    });
    if (read.ok) info = read.info;
    else error = read.error;
    return read.ok;
}

}  // namespace engine
