// Timer resolution where sleeps are fine already (Linux, macOS): nothing to ask for.
#include "platform/application/TimerResolution.h"

namespace platform {

FineTimerResolution::FineTimerResolution() = default;

FineTimerResolution::~FineTimerResolution() = default;

}  // namespace platform
