/*
 * Holds the process-wide platform pointer, which it does not own.
 */
#include "engine/platform/Platform.h"

namespace engine {

namespace {
Platform* gPlatform = nullptr;
}
Platform* platform() { return gPlatform; }
void setPlatform(Platform* p) { gPlatform = p; }

}  // namespace engine
