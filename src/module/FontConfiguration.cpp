/*
 * Runs FcInit on a new thread, returned for the caller to join.
 */
#include "module/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace tintlace {

std::jthread startReadingFontConfiguration() {
    return std::jthread([] { FcInit(); });
}

} // namespace tintlace
