/*
 * Keeps a DesktopRequest current from two sources: Qt's style hints, where the Qt version reports
 * a dark scheme or contrast, and, when a bus is given, the desktop's settings portal over D-Bus.
 * Each of the four followed settings is read without blocking; replies and SettingChanged signals
 * both end in Store, which updates PortalValues and, through ReportChange, emits changed only when
 * the combined request differs from the last one emitted. A generation counter per setting, raised
 * by every read sent and every change signalled, lets TakeReply drop a reply that something newer
 * has overtaken. A ReadOne the portal does not know is sent again once as Read.
 */
#include "desktop/desktop_settings.h"

#include "desktop/desktop_request.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMetaType>
#include <QString>
#include <QStringLiteral>
#include <QStringView>
#include <QStyleHints>
#include <QVariant>
#include <Qt>
#include <QtCore/qobjectdefs.h>  // SLOT
#include <QtCore/qtmetamacros.h> // emit
// QT_VERSION and QT_VERSION_CHECK: a header of their own from Qt 6.5 on, qglobal.h's before.
#if __has_include(<QtCore/qtversionchecks.h>)
#include <QtCore/qtversionchecks.h>
#else
#include <QtGlobal>
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace ui {

namespace {

QString Service() {
    return QStringLiteral("org.freedesktop.portal.Desktop");
}
QString Path() {
    return QStringLiteral("/org/freedesktop/portal/desktop");
}
QString Interface() {
    return QStringLiteral("org.freedesktop.portal.Settings");
}

struct Setting {
    QStringView group;
    QStringView key;
};

// GNOME 43's portal has no `contrast` yet, but offers GNOME's own high-contrast switch.
constexpr std::array kSettings{
    Setting{.group = u"org.freedesktop.appearance", .key = u"color-scheme"},
    Setting{.group = u"org.freedesktop.appearance", .key = u"contrast"},
    Setting{.group = u"org.gnome.desktop.a11y.interface", .key = u"high-contrast"},
    Setting{.group = u"org.gnome.desktop.interface", .key = u"text-scaling-factor"},
};
// Each value is its setting's index in kSettings, so the enumerators must keep kSettings' order.
enum SettingIndex : std::uint8_t { kColourScheme, kContrast, kHighContrast, kTextScalingFactor };

constexpr unsigned kPreferDark = 1;
constexpr unsigned kMoreContrast = 1;
// GNOME's own settings offer 0.5 to 3.
constexpr double kSmallestTextFactor = 0.5;
constexpr double kLargestTextFactor = 3.0;

// A group and key that are not followed give nullopt.
std::optional<std::size_t> IndexOf(QStringView group, QStringView key) {
    const auto* found = std::ranges::find_if(kSettings, [&](const Setting& setting) {
        return setting.group == group && setting.key == key;
    });
    if (found == kSettings.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - kSettings.begin());
}

// An unset variable counts as not GNOME.
bool OnGnome() {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP"); // GNOME, or ubuntu:GNOME
    return desktop != nullptr && std::string_view(desktop).find("GNOME") != std::string_view::npos;
}

// Qt's platform theme reports a dark scheme from Qt 6.5 on, and a wish for more contrast from 6.10.
bool PlatformReportsDark() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    return false;
#endif
}

bool PlatformReportsContrast() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    return QGuiApplication::styleHints()->accessibility()->contrastPreference() ==
           Qt::ContrastPreference::HighContrast;
#else
    return false;
#endif
}

std::optional<QDBusConnection> GnomePortalBus() {
    if (!OnGnome()) {
        return std::nullopt;
    }
    return QDBusConnection::sessionBus();
}

} // namespace

bool PortalValues::Store(QStringView group, QStringView key, const QVariant& value) {
    // A group and key not followed map to kSettings.size(), which no case matches, so the default
    // returns false.
    switch (IndexOf(group, key).value_or(kSettings.size())) {
    case kColourScheme:
        // Only 1 counts as a wish for dark; any other number, or a value that does not convert and
        // so reads as 0, is not dark.
        prefersDark = value.toUInt() == kPreferDark;
        return true;
    case kContrast:
        prefersContrast = value.toUInt() == kMoreContrast;
        return true;
    case kHighContrast:
        gnomeHighContrast = value.toBool();
        return true;
    case kTextScalingFactor: {
        bool read = false;
        const double factor = value.toDouble(&read);
        // An unreadable value, or one outside 0.5 to 3, falls back to 1: 1.25 is kept, while 4 or
        // 0.2 becomes 1.0.
        gnomeTextFactor =
            read && factor >= kSmallestTextFactor && factor <= kLargestTextFactor ? factor : 1.0;
        return true;
    }
    default:
        return false;
    }
}

DesktopRequest PortalValues::Request() const {
    // Either the portal's contrast setting or GNOME's own switch is enough to ask for more
    // contrast.
    return {.dark = prefersDark,
            .moreContrast = prefersContrast || gnomeHighContrast,
            .gnomeTextFactor = gnomeTextFactor};
}

DesktopSettings::DesktopSettings(QObject* parent) : DesktopSettings(GnomePortalBus(), parent) {}

DesktopSettings::DesktopSettings(std::optional<QDBusConnection> portalBus, QObject* parent)
    : QObject(parent), bus_(std::move(portalBus)) {
    // generations_ is indexed by kSettings' indexes, so their sizes must match.
    static_assert(std::tuple_size_v<decltype(generations_)> == kSettings.size());
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            &DesktopSettings::ReportChange);
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    connect(QGuiApplication::styleHints()->accessibility(),
            &QAccessibilityHints::contrastPreferenceChanged, this, &DesktopSettings::ReportChange);
#endif
    if (bus_) {
        // Subscribed before the first read, so that no change is missed in between. Qt's D-Bus
        // finds the slot's argument types by name, which the variant's has only once registered.
        qRegisterMetaType<QDBusVariant>();
        bus_->connect(Service(), Path(), Interface(), QStringLiteral("SettingChanged"), this,
                      SLOT(SettingChanged(QString, QString, QDBusVariant)));
        auto* watcher = new QDBusServiceWatcher(Service(), *bus_,
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString& /*name*/, const QString& /*old*/, const QString& owner) {
                    // An empty new owner means the portal has left the bus, and there is nothing
                    // to read until one appears.
                    if (!owner.isEmpty()) {
                        ReadAll();
                    }
                });
        ReadAll();
    }
    // The request as it stands before any reply is taken, so the first reply that changes it emits
    // changed.
    reported_ = Request();
}

DesktopRequest WithPlatformReport(DesktopRequest portal, bool platformDark, bool platformContrast) {
    // Either source asking is enough; neither can withdraw what the other asks for.
    portal.dark = portal.dark || platformDark;
    portal.moreContrast = portal.moreContrast || platformContrast;
    return portal;
}

DesktopRequest DesktopSettings::Request() const {
    return WithPlatformReport(portal_.Request(), PlatformReportsDark(), PlatformReportsContrast());
}

void DesktopSettings::TakeArrivedAnswers() {
    std::vector<QDBusPendingCallWatcher*> calls;
    // The pointers are copied first, since TakeReply erases from pending_ and a retried Read
    // appends to it while the loop runs.
    std::ranges::transform(pending_, std::back_inserter(calls), &PendingRead::call);
    for (QDBusPendingCallWatcher* call : calls) {
        TakeReply(call);
    }
}

void DesktopSettings::ReadAll() {
    for (std::size_t setting = 0; setting < kSettings.size(); ++setting) {
        Read(setting, true);
    }
}

// ReadOne is the portal's current call; older portals have only Read, which wraps the value in
// one more variant.
void DesktopSettings::Read(std::size_t setting, bool readOne) {
    if (!bus_) {
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(Service(), Path(), Interface(),
                                                          readOne ? QStringLiteral("ReadOne")
                                                                  : QStringLiteral("Read"));
    message << kSettings.at(setting).group.toString() << kSettings.at(setting).key.toString();
    auto* call = new QDBusPendingCallWatcher(bus_->asyncCall(message), this);
    // The counter is raised before it is stored, so this read holds the setting's newest
    // generation until another read or change raises it again.
    pending_.push_back({.call = call,
                        .setting = setting,
                        .generation = ++generations_.at(setting),
                        .readOne = readOne});
    connect(call, &QDBusPendingCallWatcher::finished, this, &DesktopSettings::TakeReply);
}

void DesktopSettings::TakeReply(QDBusPendingCallWatcher* call) {
    const auto read = std::ranges::find(pending_, call, &PendingRead::call);
    // An unfinished call stays pending, so TakeArrivedAnswers passes over it without blocking; a
    // watcher not found has already been taken.
    if (read == pending_.end() || !call->isFinished()) {
        return;
    }
    // Copied before the erase, which would otherwise leave `read` pointing at a removed entry.
    const PendingRead answered = *read;
    pending_.erase(read);
    // deleteLater keeps the watcher, and with it the reply read below, alive for the rest of this
    // call.
    call->deleteLater();
    // A change signalled, or a read sent, after this read has the newer value.
    if (answered.generation != generations_.at(answered.setting)) {
        return;
    }
    const QDBusMessage reply = call->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // Other errors (no portal yet, a timeout, a setting it lacks) are settled by the portal's
        // next appearance on the bus or the setting's next change.
        if (answered.readOne &&
            reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")) {
            // The retry is a read of its own with a newer generation, so nothing more is taken
            // from the ReadOne.
            Read(answered.setting, false);
        }
        return;
    }
    if (reply.arguments().isEmpty()) {
        return;
    }
    // ReadOne's answer is one variant; Read's carries another variant inside, which is unwrapped
    // once more.
    QVariant value = reply.arguments().constFirst().value<QDBusVariant>().variant();
    if (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    const Setting& setting = kSettings.at(answered.setting);
    Store(setting.group, setting.key, value);
}

void DesktopSettings::SettingChanged(const QString& group, const QString& key,
                                     const QDBusVariant& value) {
    // Changes to settings that are not followed neither raise a generation nor touch the values.
    if (const auto setting = IndexOf(group, key)) {
        // Raising the generation makes any read still in flight for this setting stale.
        ++generations_.at(*setting);
        Store(group, key, value.variant());
    }
}

void DesktopSettings::Store(QStringView group, QStringView key, const QVariant& value) {
    if (portal_.Store(group, key, value)) {
        ReportChange();
    }
}

void DesktopSettings::ReportChange() {
    // Qt's style hint signals come here too, so both sources meet in one comparison; an equal
    // request emits nothing.
    const DesktopRequest request = Request();
    if (request != reported_) {
        reported_ = request;
        emit changed();
    }
}

} // namespace ui
