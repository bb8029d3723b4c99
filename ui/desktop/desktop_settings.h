// What the desktop asks of the window's look, followed while the program runs.
#pragma once

#include "desktop/desktop_request.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QtCore/qtmetamacros.h> // signals, slots

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class QDBusPendingCallWatcher;
class QDBusVariant;
class QVariant;

namespace ui {

// The settings portal's answers that the window follows, as they last came.
struct PortalValues {
    bool prefersDark = false;
    bool prefersContrast = false;   // the portal's own contrast setting
    bool gnomeHighContrast = false; // GNOME's switch, which GNOME 43's portal offers instead
    double gnomeTextFactor = 1.0;

    // Takes a value the portal gave for one setting; false where the window does not follow it.
    bool Store(QStringView group, QStringView key, const QVariant& value);
    [[nodiscard]] DesktopRequest Request() const;
};

// What the window follows: the portal's answers, and the platform theme's own report of a dark
// scheme or of a wish for more contrast, where Qt has one.
DesktopRequest WithPlatformReport(DesktopRequest portal, bool platformDark, bool platformContrast);

// Follows what the desktop asks, as Qt's platform theme reports it and, on GNOME, as the desktop's
// settings portal does: Qt's GNOME theme reports neither Large Text nor high contrast, nor before
// Qt 6.5 the dark style. Nothing waits on the portal, which at a login may be slow to answer,
// never answer, start late or start again: each setting is read without blocking and its answer
// taken whenever it comes, unless the setting has changed since the read was sent; every setting
// is read again whenever the portal's name gets a new owner; and each change is followed.
class DesktopSettings final : public QObject {
    Q_OBJECT

public:
    // On GNOME, follows the portal on the session bus; elsewhere nothing asks the portal, so that
    // none is started for nothing.
    explicit DesktopSettings(QObject* parent);
    // Follows the portal on `portalBus`, where given.
    DesktopSettings(std::optional<QDBusConnection> portalBus, QObject* parent);

    DesktopRequest Request() const;

    // Takes the answers that have come so far, without waiting for the rest; a portal that
    // answers at once then already sets the window's first frame.
    void TakeArrivedAnswers();

signals:
    void changed();

private slots:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
    void ReportChange();

private:
    struct PendingRead {
        QDBusPendingCallWatcher* call;
        std::size_t setting;
        std::uint64_t generation; // of the setting when the read was sent
        bool readOne;             // sent as ReadOne, not the older Read
    };

    void ReadAll();
    void Read(std::size_t setting, bool readOne);
    void TakeReply(QDBusPendingCallWatcher* call);
    void Store(QStringView group, QStringView key, const QVariant& value);

    std::optional<QDBusConnection> bus_;
    PortalValues portal_;
    // Counts each setting's reads and changes: a reply counts only if nothing came after its read.
    std::array<std::uint64_t, 4> generations_{};
    std::vector<PendingRead> pending_;
    DesktopRequest reported_; // what `changed` was last emitted for
};

} // namespace ui
