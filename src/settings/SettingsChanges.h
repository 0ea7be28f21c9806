#pragma once

#include <QObject>
#include <QStringList>

// Tells a store's listeners which keys changed value, whether the program wrote them or
// another program did and the store read its file again.
class SettingsChanges : public QObject
{
    Q_OBJECT
signals:
    void keysChanged(const QStringList &keys);
};
