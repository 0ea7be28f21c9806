#pragma once

#include <optional>

// The settings keep hot keys as the virtual key codes of the keyboard layout they were first
// recorded on (T = 17, Return = 36); this one table maps them to and from Qt's key values.
namespace VirtualKeyTable {
std::optional<int> macCodeForQtKey(int qtKey);
std::optional<int> qtKeyForMacCode(int macCode);
} // namespace VirtualKeyTable
