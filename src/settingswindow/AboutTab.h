#pragma once

#include <QWidget>

class QLabel;
class SettingsView;

// The last tab: the program's icon, name and version, and the mail link to its developers.
class AboutTab : public QWidget
{
    Q_OBJECT
public:
    explicit AboutTab(SettingsView &view);

    // "mailto:" + address when the address is a valid one; empty otherwise.
    static QString mailLink(const QString &address);
    void setSupportMailAddress(const QString &address);

private:
    void updateMailLink();

    QWidget *m_contactSection = nullptr;
    QLabel *m_mailLink = nullptr;
    QString m_mailAddress;
};
