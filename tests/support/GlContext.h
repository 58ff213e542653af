#pragma once

namespace testsupport {

// Call before a test makes its GL context. Mesa unloads its driver with the last context; leaks the driver
// keeps would then show without a module name, out of reach of the leak suppressions. Pinned, the driver stays
// loaded for the process and the suppressions match. Does nothing where the driver is not found.
void keepGlDriverLoaded();

}  // namespace testsupport
