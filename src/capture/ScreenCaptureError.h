#pragma once

#include "engines/AppError.h"

// The errors of the capture itself, in the domain "ScreenCapture" with a localized description:
// -1 the panel's window cannot be found, -2 no display holds the panel, -3 the panel spans
// displays, -4 no image came back.
namespace ScreenCaptureError {
inline constexpr const char *domain = "ScreenCapture";
AppError make(int code);
} // namespace ScreenCaptureError
