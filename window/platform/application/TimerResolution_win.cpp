// Timer resolution on Windows: the multimedia timer's 1 ms period, asked for and given back.
#include <windows.h>
// After windows.h, which the multimedia timer's header relies on.
#include <timeapi.h>

#include "platform/application/TimerResolution.h"

namespace platform {

FineTimerResolution::FineTimerResolution() : granted_(timeBeginPeriod(1) == TIMERR_NOERROR) {}

FineTimerResolution::~FineTimerResolution() {
    if (granted_) {
        timeEndPeriod(1);
    }
}

}  // namespace platform
