// Timer resolution for short sleeps: on Windows a 1 ms sleep lasts a whole timer tick (about
// 15.6 ms) unless the program asks for 1 ms; elsewhere short sleeps keep their length anyway.
#pragma once

namespace platform {

// Holds 1 ms timer resolution while it lives, where the platform needs asking.
class FineTimerResolution {
public:
    FineTimerResolution();
    ~FineTimerResolution();
    FineTimerResolution(const FineTimerResolution&) = delete;
    FineTimerResolution& operator=(const FineTimerResolution&) = delete;

private:
    [[maybe_unused]] bool granted_ = false;
};

}  // namespace platform
