// Compiled into every program built on the core (an interface source of the
// core library, see src/CMakeLists.txt), so that each one reads, writes and
// inserts every kind of item from its start, whatever it links.
#include "document/BuiltInKinds.h"

namespace {
const bool kKindsRegistered = (zentrova::registerBuiltInKinds(), true);
} // namespace
