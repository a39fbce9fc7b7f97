#pragma once

namespace zentrova {

// Registers every kind of item the program knows, once however often it is
// called. A new kind of puzzle is one line here.
void registerBuiltInKinds();

} // namespace zentrova
