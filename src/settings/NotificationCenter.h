#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

// The program's notifications, delivered synchronously on the posting (main) thread to every
// observer of the name. An observer is removed when its context object is destroyed.
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    static NotificationCenter &shared();

    QMetaObject::Connection addObserver(const QString &name, QObject *context,
                                        std::function<void(const QVariant &object)> handler);
    void post(const QString &name, const QVariant &object = {});

signals:
    void posted(const QString &name, const QVariant &object);
};
