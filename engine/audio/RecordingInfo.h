#pragma once
#include <string>

#include "engine/platform/Files.h"

namespace engine {

// What a recording's header says about it, without decoding its samples.
struct RecordingInfo {
    double duration = 0;  // seconds
    int sampleRate = 0;
    int channels = 0;
};

// Reads an OGG Vorbis or WAV (PCM or float) file's header. The format is taken from
// the file's first bytes, not its name. Returns false with error set when the file
// cannot be read or is neither. An OGG file is also checked whole, page by page (every
// page's checksum and the stream's end), so a recording cut short or damaged anywhere is
// refused rather than played as far as it decodes; error then names the file and says
// which ("...: the recording is cut short", "...: damaged data in the recording").
// A file that has not changed (its stamp) since it was read in this process, and did not
// change in the two seconds before, is not read again. Messages name it by files.path.
bool readRecordingInfo(const Files& files, const std::string& name, RecordingInfo& info, std::string& error);
// A file of this machine by its path.
bool readRecordingInfo(const std::string& path, RecordingInfo& info, std::string& error);

}  // namespace engine
