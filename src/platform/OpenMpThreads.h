#pragma once

// Debian's Tesseract is built with OpenMP, which starts a team of spinning threads inside every
// line it reads. The recognizer already reads several lines at once, one per thread, so those
// teams only compete for the same cores: this keeps OpenMP to the calling thread.
namespace OpenMpThreads {
void keepToCallingThread();
} // namespace OpenMpThreads
