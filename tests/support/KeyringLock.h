#pragma once

#include <string>

// Locks and unlocks the test session's default keyring collection through the Secret Service,
// so tests can meet a keyring that refuses to open. Unlocking uses gnome-keyring's own
// password interface: the test session has no prompt that could ask for it.
namespace KeyringLock {
// Empty on success, otherwise the service's error text.
std::string lockDefaultCollection();
std::string unlockDefaultCollection(const std::string &password);
// The password scripts/with-test-session creates the throw-away keyring with.
inline const std::string testSessionPassword = "lumivane-test";
} // namespace KeyringLock
