// Large blocks freed for reuse: Qt lays out a long text in arrays of tens of megabytes, anew for
// every layout and paint. Mapped fresh from the system each time, their pages fault in one by one,
// which took more time than the layout itself and grew faster than the text.
#pragma once

namespace platform {

// Keeps large freed blocks in the heap for the next allocation, where the C library allows it.
void ReuseFreedMemory();

}  // namespace platform
