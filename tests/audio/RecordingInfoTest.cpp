#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/audio/RecordingInfo.h"

using engine::readRecordingInfo;
using engine::RecordingInfo;

namespace {

const std::string kFixtures = AUDIO_FIXTURES;

using Bytes = std::vector<unsigned char>;

void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
}
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(v & 0xff);
    b.push_back(v >> 8);
}
void tag(Bytes& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(t[i]));
}

Bytes fmtChunk(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes b;
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, format);
    put16(b, channels);
    put32(b, rate);
    std::uint16_t align = std::uint16_t(channels * bits / 8);
    put32(b, rate * align);
    put16(b, align);
    put16(b, bits);
    return b;
}
Bytes chunk(const char* t, std::uint32_t declared, std::size_t actual) {
    Bytes b;
    tag(b, t);
    put32(b, declared);
    b.insert(b.end(), actual, 0);
    return b;
}
Bytes riff(std::vector<Bytes> chunks) {
    Bytes body;
    tag(body, "WAVE");
    for (auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    tag(b, "RIFF");
    put32(b, std::uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

}  // namespace

TEST(RecordingInfo, TimesTheFixturesFromTheirHeaders) {
    struct Case {
        const char* file;
        double duration;
        int rate;
    } cases[] = {{"tone_1s.wav", 1.0, 8000}, {"tone_0_5s.ogg", 0.5, 8000}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.file);
        RecordingInfo info;
        std::string error;
        ASSERT_TRUE(readRecordingInfo(kFixtures + "/" + c.file, info, error)) << error;
        EXPECT_NEAR(info.duration, c.duration, 1e-6);
        EXPECT_EQ(info.sampleRate, c.rate);
        EXPECT_EQ(info.channels, 1);
    }
}

TEST(RecordingInfo, WavLayouts) {
    // 1000 frames per second makes the durations easy to read.
    struct Case {
        const char* what;
        Bytes bytes;
        double duration;  // < 0: refused
        const char* error;
    } cases[] = {
        {"stereo 16-bit", riff({fmtChunk(1, 2, 1000, 16), chunk("data", 2000, 2000)}), 0.5, ""},
        {"float mono", riff({fmtChunk(3, 1, 1000, 32), chunk("data", 1000, 1000)}), 0.25, ""},
        {"odd-sized chunk before the data is padded",
         riff({fmtChunk(1, 1, 1000, 8), chunk("LIST", 3, 4), chunk("data", 300, 300)}), 0.3, ""},
        {"data cut short: what is there plays",
         riff({fmtChunk(1, 1, 1000, 16), chunk("data", 100000, 400)}), 0.2, ""},
        {"no data chunk", riff({fmtChunk(1, 1, 1000, 16)}), -1, "no data chunk"},
        {"no format chunk", riff({chunk("data", 10, 10)}), -1, "before its format"},
        {"no channels", riff({fmtChunk(1, 0, 1000, 16), chunk("data", 10, 10)}), -1, "no channels"},
        {"only a RIFF header", riff({}), -1, "no format chunk"},
        {"empty file", Bytes{}, -1, "too short"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, -1, "neither"},
    };
    TempDir dir;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = dir.file("case.wav");
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        }
        RecordingInfo info;
        std::string error;
        bool ok = readRecordingInfo(path, info, error);
        if (c.duration < 0) {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_NE(error.find(path), std::string::npos) << "the error names the file: " << error;
        } else {
            ASSERT_TRUE(ok) << error;
            EXPECT_NEAR(info.duration, c.duration, 1e-9);
        }
    }
}

TEST(RecordingInfo, RefusesWhatIsNoRecording) {
    for (const char* f : {"not_audio.ogg", "missing.ogg"}) {
        SCOPED_TRACE(f);
        RecordingInfo info;
        std::string error;
        EXPECT_FALSE(readRecordingInfo(kFixtures + "/" + f, info, error));
        EXPECT_NE(error.find(f), std::string::npos) << error;
    }
    // An OGG page header with nothing Vorbis behind it.
    TempDir dir;
    std::string path = dir.file("broken.ogg");
    {
        std::ofstream out(path, std::ios::binary);
        out << "OggS" << std::string(60, '\0');
    }
    RecordingInfo info;
    std::string error;
    EXPECT_FALSE(readRecordingInfo(path, info, error));
    EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos) << error;
}
