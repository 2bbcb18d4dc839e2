#include "engine/audio/RecordingInfo.h"

#include <vorbis/vorbisfile.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

bool readOgg(const std::string& path, RecordingInfo& info, std::string& error) {
    OggVorbis_File vf;
    if (int r = ov_fopen(path.c_str(), &vf); r != 0) {
        error = path + ": not a readable Ogg Vorbis stream (vorbisfile error " + std::to_string(r) + ")";
        return false;
    }
    const vorbis_info* vi = ov_info(&vf, -1);
    double total = ov_time_total(&vf, -1);
    if (!vi || total < 0) {
        ov_clear(&vf);
        error = path + ": Ogg Vorbis stream without a length";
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
bool readWav(std::ifstream& in, std::uint64_t fileSize, const std::string& path, RecordingInfo& info,
             std::string& error) {
    std::uint16_t blockAlign = 0;
    std::uint32_t rate = 0;
    std::uint16_t channels = 0;
    bool haveFmt = false;
    std::uint64_t at = 12;
    while (at + 8 <= fileSize) {
        unsigned char head[8];
        in.seekg(std::streamoff(at));
        if (!in.read(reinterpret_cast<char*>(head), 8)) break;
        std::uint64_t size = le32(head + 4);
        std::uint64_t body = at + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) {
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

bool readRecordingInfo(const std::string& path, RecordingInfo& info, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return false;
    }
    in.seekg(0, std::ios::end);
    auto end = in.tellg();
    if (end < 0) {
        error = path + ": cannot read the file";
        return false;
    }
    std::uint64_t fileSize = std::uint64_t(end);
    in.seekg(0);
    std::array<unsigned char, 12> magic{};
    if (fileSize < magic.size() || !in.read(reinterpret_cast<char*>(magic.data()), magic.size())) {
        error = path + ": too short to be a recording";
        return false;
    }
    info = {};
    if (std::memcmp(magic.data(), "OggS", 4) == 0) {
        in.close();
        return readOgg(path, info, error);
    }
    if (std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(magic.data() + 8, "WAVE", 4) == 0)
        return readWav(in, fileSize, path, info, error);
    error = path + ": neither an OGG nor a WAV recording";
    return false;
}

}  // namespace engine
