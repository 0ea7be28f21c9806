/*
 * Builds the tab from two sections, the program's identity and the contact link, and lets the view
 * keep both current. The version line is filled by a refresh callback registered with the view,
 * and the mail link is rebuilt by a callback registered with the view's texts. The constructor
 * ends in setSupportMailAddress(), which stores the address, shows or hides the contact section
 * and writes the link. Both the section's visibility and the link's target come from mailLink(),
 * where an empty result means there is no address to offer.
 */
#include "settingswindow/AboutTab.h"

#include "localization/LocalizedString.h"
#include "settingswindow/ContactAddresses.h"
#include "settingswindow/SettingsSection.h"
#include "settingswindow/SettingsView.h"
#include "widgets/PointFont.h"

#include <QIcon>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int iconSize = 80;
// Built into the program, so the icon shows wherever the program was installed.
const QString iconResource = QStringLiteral(":/icons/lumivane.svg");
} // namespace

QString AboutTab::mailLink(const QString &address)
{
    if (!ContactAddresses::isValidMailAddress(address))
        return {};
    return QStringLiteral("mailto:") + address;
}

AboutTab::AboutTab(SettingsView &view)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);

    auto *identitySection = new SettingsSection(view.texts(), QString(), this);
    auto *identity = new QWidget;
    auto *identityLayout = new QVBoxLayout(identity);
    identityLayout->setContentsMargins(0, 20, 0, 20);
    identityLayout->setSpacing(16);
    identityLayout->setAlignment(Qt::AlignHCenter);

    auto *icon = new QLabel(identity);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setFixedSize(iconSize, iconSize);
    // Rendered for the screen's pixel ratio so the icon stays sharp: at a ratio of 2, the 80-unit
    // square gets 160 pixels a side.
    icon->setPixmap(QIcon(iconResource).pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));
    identityLayout->addWidget(icon, 0, Qt::AlignHCenter);

    auto *title = new QLabel(QStringLiteral("Lumivane｜澄影通言"), identity);
    title->setFont(pointFont(24, QFont::Bold));
    identityLayout->addWidget(title, 0, Qt::AlignHCenter);

    auto *version = new QLabel(identity);
    version->setObjectName(QStringLiteral("versionLine"));
    version->setFont(pointFont(14, QFont::Medium));
    version->setForegroundRole(QPalette::PlaceholderText);
    identityLayout->addWidget(version, 0, Qt::AlignHCenter);
    view.addRefresh([&view, version] {
        // programVersion may be unset; a default ProgramVersion then stands in, since calling an
        // empty std::function would throw.
        const ProgramVersion current
            = view.programVersion ? view.programVersion() : ProgramVersion();
        version->setText(
            localizedFormat(QStringLiteral("%@ (Build %@)"), {current.version, current.build}));
    });
    identitySection->addRow(identity);
    layout->addWidget(identitySection);

    auto *contact = new SettingsSection(view.texts(), QStringLiteral("聯絡與社群"), this);
    m_contactSection = contact;
    m_mailLink = new QLabel;
    m_mailLink->setObjectName(QStringLiteral("mailLink"));
    m_mailLink->setTextFormat(Qt::RichText);
    m_mailLink->setOpenExternalLinks(true);
    contact->addRow(m_mailLink);
    layout->addWidget(contact);
    layout->addStretch(1);
    view.texts().add([this] { updateMailLink(); });
    // Has to come after m_contactSection and m_mailLink are assigned, because it dereferences
    // both.
    setSupportMailAddress(ContactAddresses::supportMailAddress());
}

void AboutTab::setSupportMailAddress(const QString &address)
{
    m_mailAddress = address;
    // Without an address to write to, the section would offer a link that opens nothing.
    m_contactSection->setVisible(!mailLink(address).isEmpty());
    updateMailLink();
}

void AboutTab::updateMailLink()
{
    // One arg() call fills both places in a single pass, so a "%2" within the address is not taken
    // for the label's place.
    m_mailLink->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(mailLink(m_mailAddress).toHtmlEscaped(),
                 localizedString(QStringLiteral("✉️ 寫信給開發團隊")).toHtmlEscaped()));
}
