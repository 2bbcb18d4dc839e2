#include "engine/core/Counters.h"

namespace engine {

ProcessCounters processCounters;

}  // namespace engine
