#pragma once
// Files on their way. A browser page starts the game before every file is there and
// fetches each stage's art and music while it plays (web/files.js); such a file is not
// missing, only not there yet: its pictures are drawn and its recordings start once it
// has arrived. Natively every file is there from the start, none is to come, and a
// missing one stays an error.
#include <string>

namespace engine {

bool fileToCome(const std::string& path);

}  // namespace engine
