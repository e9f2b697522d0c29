// Our own accessible interfaces, where Qt's answer a screen reader badly.
#pragma once

namespace accessibility {

// Once, before the first window shows.
void InstallAccessibleFactory();

}  // namespace accessibility
