#pragma once

#include <QString>

// Addresses the program links to, fixed when it is built (LUMIVANE_PRIVACY_POLICY_URL and
// LUMIVANE_SUPPORT_MAIL_ADDRESS in the build's cache).
namespace ContactAddresses {
QString privacyPolicyURL();
QString supportMailAddress();
// Whether address can stand in a "mailto:" link: one local part, one domain with a dot, and
// nothing that would add recipients, headers or a body.
bool isValidMailAddress(const QString &address);
} // namespace ContactAddresses
