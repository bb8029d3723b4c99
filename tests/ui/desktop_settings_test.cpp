// What the window takes from the desktop's settings portal: a fake portal on a private bus that
// answers at once, late, never, only through the older call, starts late or starts again.
#include "desktop/desktop_settings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

using ui::DesktopRequest;

Q_DECLARE_METATYPE(DesktopRequest)

namespace QTest {
template <> char* toString(const DesktopRequest& request) {
    return qstrdup(QStringLiteral("{dark %1, more contrast %2, text factor %3}")
                       .arg(request.dark)
                       .arg(request.moreContrast)
                       .arg(request.gnomeTextFactor)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

namespace {

constexpr int kSettingsRead = 4;
constexpr int kPatienceMs = 10'000;
constexpr int kPollMs = 10;

// A bus of the test's own, which starts nothing on demand: no real portal can answer on it.
constexpr char kBusConfig[] = R"(<busconfig><type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/>
  </policy>
</busconfig>)";

// One run of the fake portal, and what it has said it did.
class Portal {
public:
    Portal(const QString& busAddress, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("/usr/bin/python3"),
                       QStringList{QStringLiteral(FAKE_PORTAL)} + arguments);
    }
    ~Portal() {
        process_.kill();
        process_.waitForFinished();
    }
    Portal(const Portal&) = delete;
    Portal& operator=(const Portal&) = delete;

    // Waits until the portal has said a line starting with `word` `count` times in all, running the
    // test's event loop meanwhile unless told not to.
    [[nodiscard]] bool Awaited(const QString& word, int count = 1, bool runEvents = true) {
        QElapsedTimer waited;
        waited.start();
        const auto saidSoFar = [&] {
            return std::ranges::count_if(said_, [&](const QString& line) {
                return line.startsWith(word + u' ') || line == word;
            });
        };
        while (saidSoFar() < count) {
            if (process_.canReadLine()) {
                said_.append(QString::fromUtf8(process_.readLine()).trimmed());
                continue;
            }
            if (waited.elapsed() > kPatienceMs) {
                return false;
            }
            process_.waitForReadyRead(kPollMs);
            if (runEvents) {
                QCoreApplication::processEvents();
            }
        }
        return true;
    }

    // Changes a setting, which the portal signals at once.
    void Change(const QString& line) { process_.write((line + u'\n').toUtf8()); }

private:
    QProcess process_;
    QStringList said_;
};

} // namespace

class DesktopSettingsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QProcess bus_;
    QString address_;

    QDBusConnection Bus() const {
        return QDBusConnection::connectToBus(address_, QStringLiteral("portal-test"));
    }
    std::unique_ptr<Portal> StartPortal(const QStringList& arguments) const {
        auto portal = std::make_unique<Portal>(address_, arguments);
        return portal->Awaited(QStringLiteral("ready")) ? std::move(portal) : nullptr;
    }

private slots:
    void initTestCase() {
        QFile config(dir_.filePath(QStringLiteral("bus.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(kBusConfig);
        config.close();
        bus_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config.fileName(),
                    QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        QVERIFY(bus_.waitForReadyRead(kPatienceMs));
        address_ = QString::fromUtf8(bus_.readLine()).trimmed();
        QVERIFY(Bus().isConnected());
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-test"));
        bus_.kill();
        bus_.waitForFinished();
    }

    // Each value the portal gives, as the window takes it.
    void eachSettingIsReadAsTheDesktopMeansIt_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("followed");
        QTest::addColumn<DesktopRequest>("request");
        const QString appearance = QStringLiteral("org.freedesktop.appearance");
        const QString a11y = QStringLiteral("org.gnome.desktop.a11y.interface");
        const QString gnome = QStringLiteral("org.gnome.desktop.interface");
        const QString scheme = QStringLiteral("color-scheme");
        const QString factor = QStringLiteral("text-scaling-factor");
        QTest::newRow("prefers dark")
            << appearance << scheme << QVariant(1U) << true << DesktopRequest{.dark = true};
        QTest::newRow("no preference")
            << appearance << scheme << QVariant(0U) << true << DesktopRequest{};
        QTest::newRow("prefers light")
            << appearance << scheme << QVariant(2U) << true << DesktopRequest{};
        QTest::newRow("more contrast") << appearance << QStringLiteral("contrast") << QVariant(1U)
                                       << true << DesktopRequest{.moreContrast = true};
        QTest::newRow("no contrast preference")
            << appearance << QStringLiteral("contrast") << QVariant(0U) << true << DesktopRequest{};
        QTest::newRow("GNOME's high contrast")
            << a11y << QStringLiteral("high-contrast") << QVariant(true) << true
            << DesktopRequest{.moreContrast = true};
        QTest::newRow("Large Text")
            << gnome << factor << QVariant(1.25) << true << DesktopRequest{.gnomeTextFactor = 1.25};
        QTest::newRow("smallest text GNOME offers")
            << gnome << factor << QVariant(0.5) << true << DesktopRequest{.gnomeTextFactor = 0.5};
        QTest::newRow("largest text GNOME offers")
            << gnome << factor << QVariant(3.0) << true << DesktopRequest{.gnomeTextFactor = 3};
        QTest::newRow("text below GNOME's range")
            << gnome << factor << QVariant(0.49) << true << DesktopRequest{};
        QTest::newRow("text above GNOME's range")
            << gnome << factor << QVariant(3.01) << true << DesktopRequest{};
        QTest::newRow("a factor that is no number")
            << gnome << factor << QVariant(QStringLiteral("big")) << true << DesktopRequest{};
        QTest::newRow("another group's key")
            << gnome << scheme << QVariant(1U) << false << DesktopRequest{};
    }

    void eachSettingIsReadAsTheDesktopMeansIt() {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, followed);
        QFETCH(DesktopRequest, request);
        ui::PortalValues values;
        QCOMPARE(values.Store(group, key, value), followed);
        QCOMPARE(values.Request(), request);
    }

    // Qt's own report of a dark scheme or of a wish for more contrast counts beside the portal's
    // answers, either one enough.
    void eitherThePortalOrQtMayAskForDarkOrContrast() {
        using ui::WithPlatformReport;
        QCOMPARE(WithPlatformReport({}, false, false), DesktopRequest{});
        QCOMPARE(WithPlatformReport({}, true, false), DesktopRequest{.dark = true});
        QCOMPARE(WithPlatformReport({}, false, true), DesktopRequest{.moreContrast = true});
        QCOMPARE(WithPlatformReport({.dark = true, .gnomeTextFactor = 2}, false, false),
                 (DesktopRequest{.dark = true, .gnomeTextFactor = 2}));
        QCOMPARE(WithPlatformReport({.moreContrast = true}, false, false),
                 DesktopRequest{.moreContrast = true});
    }

    // Each way a portal may meet the window. The window never waits: right after it asks, it
    // has the desktop's defaults. Last of all the learner picks a text size of 1.25, so that by
    // its arrival every answer sent before it has come too.
    void thePortalIsFollowedWheneverItAnswers_data() {
        QTest::addColumn<QStringList>("portal");
        QTest::addColumn<bool>("late");         // started after the window asks
        QTest::addColumn<QStringList>("again"); // the portal started again with these
        QTest::addColumn<QString>("change");    // once the window has asked
        QTest::addColumn<DesktopRequest>("request");
        QTest::addColumn<int>("changes"); // that the window was told of
        // The portal's options and settings, split at each "|".
        const auto args = [](const char* text) { return QString::fromLatin1(text).split(u'|'); };
        const char* dark = "org.freedesktop.appearance|color-scheme|uint32 1";
        const QString toDark = QStringLiteral("org.freedesktop.appearance color-scheme uint32 1");
        const DesktopRequest darkStyle{.dark = true, .gnomeTextFactor = 1.25};
        const DesktopRequest moreContrast{.moreContrast = true, .gnomeTextFactor = 1.25};
        QTest::newRow("silent, until a change")
            << args("--silent|org.freedesktop.appearance|contrast|uint32 1") << false
            << QStringList() << toDark << darkStyle << 2;
        QTest::newRow("answers at once")
            << args(dark) << false << QStringList() << QString() << darkStyle << 2;
        QTest::newRow("answers late") << args("--delay|0.3|org.freedesktop.appearance|"
                                              "color-scheme|uint32 1")
                                      << false << QStringList() << QString() << darkStyle << 2;
        QTest::newRow("Read but no ReadOne")
            << args("--read-only|org.freedesktop.appearance|contrast|uint32 1") << false
            << QStringList() << QString() << moreContrast << 2;
        QTest::newRow("a change") << args("org.freedesktop.appearance|color-scheme|uint32 0")
                                  << false << QStringList() << toDark << darkStyle << 2;
        QTest::newRow("started after the window")
            << args(dark) << true << QStringList() << QString() << darkStyle << 2;
        QTest::newRow("started again with other values")
            << args(dark) << false
            << args("org.freedesktop.appearance|color-scheme|uint32 0|"
                    "org.gnome.desktop.a11y.interface|high-contrast|true")
            << QString() << moreContrast << 4;
        QTest::newRow("an answer older than a change")
            << args("--delay|0.5|org.freedesktop.appearance|color-scheme|uint32 0") << false
            << QStringList() << toDark << darkStyle << 2;
    }

    void thePortalIsFollowedWheneverItAnswers() {
        QFETCH(QStringList, portal);
        QFETCH(bool, late);
        QFETCH(QStringList, again);
        QFETCH(QString, change);
        QFETCH(DesktopRequest, request);
        QFETCH(int, changes);
        std::unique_ptr<Portal> running;
        if (!late) {
            QVERIFY((running = StartPortal(portal)));
        }
        ui::DesktopSettings settings(Bus(), nullptr);
        QSignalSpy told(&settings, &ui::DesktopSettings::changed);
        QCOMPARE(settings.Request(), DesktopRequest{});
        if (late) {
            QVERIFY((running = StartPortal(portal)));
        }
        QVERIFY(running->Awaited(QStringLiteral("asked"), kSettingsRead));
        // The current call, where the portal has it.
        if (!portal.contains(QStringLiteral("--read-only"))) {
            QVERIFY(running->Awaited(QStringLiteral("asked ReadOne"), kSettingsRead));
        }
        if (!change.isEmpty()) {
            running->Change(change);
        }
        if (!again.isEmpty()) {
            QVERIFY(running->Awaited(QStringLiteral("answered"), kSettingsRead));
            QTRY_VERIFY(settings.Request() != DesktopRequest{});
            running.reset();
            QVERIFY((running = StartPortal(again)));
            QVERIFY(running->Awaited(QStringLiteral("asked"), kSettingsRead));
        }
        if (!portal.contains(QStringLiteral("--silent"))) {
            QVERIFY(running->Awaited(QStringLiteral("answered"), kSettingsRead));
        }
        running->Change(QStringLiteral("org.gnome.desktop.interface text-scaling-factor 1.25"));
        QTRY_COMPARE_WITH_TIMEOUT(settings.Request().gnomeTextFactor, 1.25, kPatienceMs);
        QCOMPARE(settings.Request(), request);
        QCOMPARE(told.count(), changes);
    }

    // Answers that have come by the window's first frame set it, though the window has not yet
    // run its event loop.
    void answersThatHaveComeSetTheFirstFrame() {
        const auto portal =
            StartPortal({QStringLiteral("org.freedesktop.appearance"),
                         QStringLiteral("color-scheme"), QStringLiteral("uint32 1")});
        QVERIFY(portal);
        ui::DesktopSettings settings(Bus(), nullptr);
        QVERIFY(portal->Awaited(QStringLiteral("answered"), kSettingsRead, false));
        QElapsedTimer waited;
        waited.start();
        while (!settings.Request().dark && waited.elapsed() < kPatienceMs) {
            QThread::msleep(5); // for the bus's own thread, which receives the answers
            settings.TakeArrivedAnswers();
        }
        QVERIFY(settings.Request().dark);
    }
};

QTEST_GUILESS_MAIN(DesktopSettingsTest)
#include "desktop_settings_test.moc"
