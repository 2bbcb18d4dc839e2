#pragma once
#include <string>

namespace engine {

// What a recording's header says about it, without decoding its samples.
struct RecordingInfo {
    double duration = 0;  // seconds
    int sampleRate = 0;
    int channels = 0;
};

// Reads an OGG Vorbis or WAV (PCM or float) file's header. The format is taken from
// the file's first bytes, not its name. Returns false with error set when the file
// cannot be read or is neither.
bool readRecordingInfo(const std::string& path, RecordingInfo& info, std::string& error);

}  // namespace engine
