/*
 * Sends all notifications through one signal; each observer's lambda compares the name and ignores
 * the rest, so post returns after the matching handlers have run.
 */
#include "settings/NotificationCenter.h"

#include <QCoreApplication>

NotificationCenter &NotificationCenter::shared()
{
    static NotificationCenter *instance = [] {
        auto *center = new NotificationCenter;
        // The application object owns the center and deletes it, so the first call belongs after
        // the application is created.
        center->setParent(QCoreApplication::instance());
        return center;
    }();
    return *instance;
}

QMetaObject::Connection
NotificationCenter::addObserver(const QString &name, QObject *context,
                                std::function<void(const QVariant &)> handler)
{
    return connect(
        this, &NotificationCenter::posted, context,
        [name, handler = std::move(handler)](const QString &posted, const QVariant &object) {
            if (posted == name)
                handler(object);
        },
        Qt::DirectConnection);
}

void NotificationCenter::post(const QString &name, const QVariant &object)
{
    emit posted(name, object);
}
