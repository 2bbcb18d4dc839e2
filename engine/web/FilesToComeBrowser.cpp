// The page knows which files are still on their way (web/files.js).
#include "engine/platform/FilesToCome.h"
#include "engine/web/Browser.h"

namespace engine {

bool fileToCome(const std::string& path) { return limelight_file_to_come(path.c_str()) != 0; }

}  // namespace engine
