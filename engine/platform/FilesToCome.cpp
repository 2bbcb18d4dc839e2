/*
 * Gives the native answer, the same whatever path is asked about.
 */
#include "engine/platform/FilesToCome.h"

namespace engine {

bool fileToCome(const std::string&) { return false; }

}  // namespace engine
