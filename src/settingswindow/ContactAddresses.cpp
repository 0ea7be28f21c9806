/*
 * Supplies the build-time addresses and tests a mail address against one pattern.
 */
#include "settingswindow/ContactAddresses.h"

#include <QRegularExpression>

QString ContactAddresses::privacyPolicyURL()
{
    return QStringLiteral(LUMIVANE_PRIVACY_POLICY_URL);
}

QString ContactAddresses::supportMailAddress()
{
    return QStringLiteral(LUMIVANE_SUPPORT_MAIL_ADDRESS);
}

bool ContactAddresses::isValidMailAddress(const QString &address)
{
    // Static, so it is built once; "a@b" fails for lack of a dot.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)+$)"));
    return pattern.match(address).hasMatch();
}
