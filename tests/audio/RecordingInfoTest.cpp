#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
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
    // An OGG page header with nothing behind it.
    TempDir dir;
    std::string path = dir.file("broken.ogg");
    {
        std::ofstream out(path, std::ios::binary);
        out << "OggS" << std::string(60, '\0');
    }
    RecordingInfo info;
    std::string error;
    EXPECT_FALSE(readRecordingInfo(path, info, error));
    EXPECT_EQ(error, path + ": damaged data in the recording");
}

namespace {

Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void writeBytes(const std::string& path, const Bytes& b) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}
// Where each Ogg page starts and how long it is.
std::vector<std::pair<std::size_t, std::size_t>> oggPages(const Bytes& b) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t at = 0; at + 27 <= b.size();) {
        std::size_t n = b[at + 26], len = 27 + n;
        for (std::size_t i = 0; i < n; ++i) len += b[at + 27 + i];
        out.push_back({at, len});
        at += len;
    }
    return out;
}

}  // namespace

// A recording cut short or damaged anywhere is refused, never played as far as it decodes.
TEST(RecordingInfo, RefusesRecordingsCutShortOrDamaged) {
    TempDir dir;
    const std::string path = dir.file("case.ogg");
    for (const char* fixture : {"tone_0_5s.ogg", "tone_12s.ogg"}) {
        SCOPED_TRACE(fixture);
        const Bytes whole = readBytes(kFixtures + "/" + fixture);
        const auto pages = oggPages(whole);
        ASSERT_GE(pages.size(), 3u);
        ASSERT_EQ(pages.back().first + pages.back().second, whole.size());
        auto refused = [&](const Bytes& b, const char* fault, const std::string& what) {
            writeBytes(path, b);
            RecordingInfo info;
            std::string error;
            EXPECT_FALSE(readRecordingInfo(path, info, error)) << what;
            EXPECT_EQ(error, path + ": " + fault) << what;
        };
        // Cut at every length from the first page on, inside pages and between them.
        for (std::size_t n = pages[0].second; n < whole.size(); n += (whole.size() > 4000 ? 13 : 3))
            refused(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(n)), "the recording is cut short",
                    "cut to " + std::to_string(n) + " bytes");
        // A byte changed in every page, in its header and in its body.
        for (auto [at, len] : pages) {
            for (std::size_t off : {std::size_t(6), std::size_t(22), len / 2 + 14}) {
                Bytes b = whole;
                b[at + off] ^= 0x5a;
                refused(b, "damaged data in the recording",
                        "byte " + std::to_string(off) + " of the page at " + std::to_string(at));
            }
        }
        // A page left out, two pages swapped, something after the end.
        {
            auto [at, len] = pages[pages.size() / 2];
            Bytes b = whole;
            b.erase(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + len));
            refused(b, "damaged data in the recording", "a page left out");
            Bytes c(whole.begin() + std::ptrdiff_t(at), whole.begin() + std::ptrdiff_t(at + len));
            Bytes swapped = b;
            auto [at2, len2] = pages[pages.size() / 2 - 1];
            swapped.insert(swapped.begin() + std::ptrdiff_t(at2), c.begin(), c.end());
            refused(swapped, "damaged data in the recording", "two pages swapped");
            Bytes tail = whole;
            tail.insert(tail.end(), {'j', 'u', 'n', 'k', 0, 0, 0, 0});
            refused(tail, "damaged data in the recording", "bytes after the end");
            (void)len2;
        }
        // The whole file still reads.
        writeBytes(path, whole);
        RecordingInfo info;
        std::string error;
        EXPECT_TRUE(readRecordingInfo(path, info, error)) << error;
    }
}
