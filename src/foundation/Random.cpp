/*
 * Seeds from the clock in whole seconds, so seeds taken within one second repeat a sequence.
 */
#include "foundation/Random.h"

#include <ctime>

namespace zentrova {

void Random::seedFromClock() { seed(static_cast<std::uint32_t>(std::time(nullptr))); }

} // namespace zentrova
