// The update service against a server of its own on 127.0.0.1, plain and over TLS: the daily
// check and the answer it reads; the download with its progress, the announced hash, the
// temporary file and trusted addresses; cancelling; an owner that goes away while replies are out.
#include "common/logcapture.h"
#include "common/testhome.h"
#include "global/object.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

// Made for these tests only: openssl req -x509 -newkey ec (P-256), subjectAltName IP:127.0.0.1.
const char CertificatePem[] = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIURdpoiwDQ1QMdmJexfRg1HdPf1HAwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIwNjEwNDMzOVoYDzIxMjYxMTEy
MTA0MzM5WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQ1YEKqbopxFDjocpefLBhUz67ITHGjJ+hgqPMQycR//uO6yfOmeiTv
SD4+utnCC4TZETiepqqxCAAhczf/L4Xeo2QwYjAdBgNVHQ4EFgQU5peWPq81ox7M
EW0oU0nJTyp5rTAwHwYDVR0jBBgwFoAU5peWPq81ox7MEW0oU0nJTyp5rTAwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQD+xomwnrKn/7xyzfWWKzHZTJ8+lgG/xhcbxSav7XCWQAIhAMUiMMBiaTjUDaVQ
9Jr0kBaw4yQcOzEScrELA6xCzP91
-----END CERTIFICATE-----
)";
const char PrivateKeyPem[] = R"(-----BEGIN EC PRIVATE KEY-----
MHcCAQEEIFN9tYfJzqe+75hWu6P14AO+BoLhlktHylVzSDYf+A1soAoGCCqGSM49
AwEHoUQDQgAENWBCqm6KcRQ46HKXnywYVM+uyExxoyfoYKjzEMnEf/7jusnzpnok
70g+PrrZwguE2RE4nqaqsQgAIXM3/y+F3g==
-----END EC PRIVATE KEY-----
)";

QSslCertificate certificate()
{
    return QSslCertificate(QByteArray(CertificatePem), QSsl::Pem);
}

// A small HTTP/1.1 responder on 127.0.0.1, plain or over TLS with a certificate for 127.0.0.1
// that only the test trusts. Each path answers as its route says (unknown paths with 404), one
// request per connection, and every request is recorded.
class LocalHttpServer : public QTcpServer
{
public:
    enum class Behaviour {
        Answer,
        CloseAtOnce,  // drops the connection without a word
        NeverAnswer,  // keeps the connection open and silent
        StallHalfway, // sends the headers and half the body, the rest on trickle() and release()
    };
    struct Route
    {
        QByteArray body;
        int status = 200;
        Behaviour behaviour = Behaviour::Answer;
        QByteArray location = {};
        bool sendLength = true; // without it the body simply ends when the connection closes
    };
    struct Request
    {
        QByteArray target;
        QByteArray userAgent;
    };

    bool listen(bool tls)
    {
        m_tls = tls;
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                    if (buffer->contains("\r\n\r\n")) {
                        socket->readAll();
                        return;
                    }
                    buffer->append(socket->readAll());
                    const int end = buffer->indexOf("\r\n\r\n");
                    if (end >= 0)
                        serve(socket, buffer->left(end));
                });
            }
        });
        return QTcpServer::listen(QHostAddress::LocalHost);
    }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                        .arg(serverPort())
                        .arg(path));
    }
    void route(const QString &path, const Route &route) { m_routes.insert(path, route); }
    int requestCount(const QString &path) const
    {
        return int(std::count_if(requests.begin(), requests.end(), [&](const Request &request) {
            return request.target == path.toUtf8();
        }));
    }
    void release()
    {
        for (const auto &[socket, rest] : qAsConst(m_held)) {
            if (socket) {
                socket->write(rest);
                socket->disconnectFromHost();
            }
        }
        m_held.clear();
    }
    // One more byte of each body held back: the transfer goes on, slowly.
    void trickle()
    {
        for (auto &[socket, rest] : m_held) {
            if (socket && !rest.isEmpty())
                socket->write(rest.left(1));
            rest.remove(0, 1);
        }
    }

    QList<Request> requests;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (!m_tls) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(certificate());
        socket->setPrivateKey(QSslKey(QByteArray(PrivateKeyPem), QSsl::Ec));
        addPendingConnection(socket);
        socket->startServerEncryption();
    }

private:
    void serve(QTcpSocket *socket, const QByteArray &head)
    {
        const QList<QByteArray> lines = head.split('\n');
        Request request{lines.first().split(' ').value(1), {}};
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("user-agent:"))
                request.userAgent = line.mid(11).trimmed();
        }
        requests.append(request);

        const Route route = m_routes.value(QString::fromUtf8(request.target), Route{{}, 404});
        if (route.behaviour == Behaviour::CloseAtOnce)
            return socket->abort();
        if (route.behaviour == Behaviour::NeverAnswer)
            return;
        QByteArray response = "HTTP/1.1 " + QByteArray::number(route.status)
                              + (route.status == 200 ? " OK" : " Status")
                              + "\r\nConnection: close\r\n";
        if (route.sendLength)
            response += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        if (!route.location.isEmpty())
            response += "Location: " + route.location + "\r\n";
        response += "\r\n";
        if (route.behaviour == Behaviour::StallHalfway) {
            const int half = route.body.size() / 2;
            socket->write(response + route.body.left(half));
            m_held.append({socket, route.body.mid(half)});
            return;
        }
        socket->write(response + route.body);
        socket->disconnectFromHost();
    }

    bool m_tls = false;
    QHash<QString, Route> m_routes;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> m_held;
};

using Behaviour = LocalHttpServer::Behaviour;
using Route = LocalHttpServer::Route;

// The service's network manager, counting what it is asked for. A request counts the moment the
// service makes it, so what a call did not send shows at once, and when every one made has
// finished, the server has seen all it will see.
class CountingManager : public QNetworkAccessManager
{
public:
    CountingManager()
    {
        connect(this, &QNetworkAccessManager::finished, this, [this] { ++finished; });
    }

    int made = 0;
    int finished = 0;
    int bodiesBegun = 0; // replies whose body has begun to arrive

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *data) override
    {
        ++made;
        QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, request, data);
        auto begun = std::make_shared<bool>(false);
        connect(reply, &QNetworkReply::readyRead, this, [this, begun] {
            if (!std::exchange(*begun, true))
                ++bodiesBegun;
        });
        return reply;
    }
};

// One update service wired to a server on 127.0.0.1: a fixed "today", a recorder in place of the
// desktop, and one timeline of the service's log lines and signals in the order they happened.
class UpdateRig
{
public:
    static QDate today() { return QDate(2026, 3, 15); }

    // LoopbackHttp: the test's stand-in for https where the server speaks no TLS. Https: the
    // server's own certificate is the only one trusted. PlainHttp: refused, as in the program.
    enum class Scheme { LoopbackHttp, Https, PlainHttp };

    // Writes the given keys of group "global" to an otherwise empty group, then builds the
    // object, which reads them.
    explicit UpdateRig(const QVariantMap &settings = {}, Scheme scheme = Scheme::LoopbackHttp)
    {
        {
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Harkel"),
                            QStringLiteral("Vendarion"));
            store.remove(QStringLiteral("global"));
            for (auto it = settings.begin(); it != settings.end(); ++it)
                store.setValue(QStringLiteral("global/") + it.key(), it.value());
        }
        m_log = std::make_unique<LogCapture>([this](const LogCapture::Line &line) {
            if (line.text.startsWith(QLatin1String("[update] "))
                || line.text == QLatin1String("updates disabled"))
                events.append(line.text);
        });
        if (scheme == Scheme::Https) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setCaCertificates({certificate()});
            QSslConfiguration::setDefaultConfiguration(tls);
        }
        server.listen(scheme == Scheme::Https);

        object = new global::Object();
        global::update::Seam seam;
        seam.manager = &manager;
        seam.checkUrl = server.url(QStringLiteral("/latest"));
        seam.installerUrl = server.url(QStringLiteral("/installer"));
        seam.productPageUrl = QUrl(QStringLiteral("https://product.invalid/vendarion/"));
        seam.allowLoopbackHttp = scheme == Scheme::LoopbackHttp;
        seam.transferTimeoutMs = 1500;
        seam.today = &UpdateRig::today;
        seam.openUrl = [this](const QUrl &url) {
            opened.append(url);
            return true;
        };
        object->setUpdateSeamForTesting(seam);

        using O = global::Object;
        const auto note = [this](const QString &event) { events.append(event); };
        const auto yesNo
            = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
        QObject::connect(object, &O::updateAvailable, [=](const QString &c, const QString &l) {
            note(QStringLiteral("updateAvailable(%1, %2)").arg(c, l));
        });
        QObject::connect(object, &O::updateDownloadProgress,
                         [this](qlonglong bytes, qlonglong total) {
                             progress.append({bytes, total});
                         });
        QObject::connect(object, &O::updateDownloadFinished,
                         [=] { note(QStringLiteral("updateDownloadFinished()")); });
        QObject::connect(object, &O::updateFinished,
                         [=](bool ok) { note("updateFinished(" + yesNo(ok) + ')'); });
        QObject::connect(object, &O::updateCanceled,
                         [=] { note(QStringLiteral("updateCanceled()")); });
        QObject::connect(object, &O::updateDownloadClosed,
                         [=] { note(QStringLiteral("updateDownloadClosed()")); });
    }
    ~UpdateRig() { delete object; }

    QDate storedLastUpdate() const
    {
        return object->readSetting(QStringLiteral("global"), QStringLiteral("lastUpdate")).toDate();
    }
    bool logged(const QString &start) const
    {
        return std::any_of(events.begin(), events.end(),
                           [&](const QString &event) { return event.startsWith(start); });
    }
    // Waits until every request the service made has finished, then runs what it queued: from
    // here on nothing of it happens until the test calls it again. False if a request hangs.
    bool settle()
    {
        const bool over = QTest::qWaitFor([this] { return manager.finished == manager.made; });
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return over;
    }

    LocalHttpServer server;
    CountingManager manager;
    global::Object *object = nullptr;
    QStringList events;
    QList<QPair<qlonglong, qlonglong>> progress;
    QList<QUrl> opened;

private:
    std::unique_ptr<LogCapture> m_log;
};

QByteArray sha256Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QString temporaryName(int n)
{
    return QDir::tempPath() + QStringLiteral("/vendarion_update%1.deb").arg(n);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList temporaryFolder()
{
    return QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
}

const QString Failure = QStringLiteral("[update] error installing the update");

} // namespace

Q_DECLARE_METATYPE(LocalHttpServer::Route)

class TestUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startWithCleanHome();
        QVERIFY(m_temporary.isValid());
        // The installer is written to the temporary folder; this one is the test's own.
        qputenv("TMPDIR", QFile::encodeName(m_temporary.path()));
        QCOMPARE(QDir::tempPath(), QDir(m_temporary.path()).canonicalPath());
        m_body.resize(300 * 1024);
        QRandomGenerator random(7);
        for (char &c : m_body)
            c = char(random.bounded(256));
    }

    void init()
    {
        QDir dir(m_temporary.path());
        dir.removeRecursively();
        dir.mkpath(QStringLiteral("."));
    }

    void versionCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");

        QTest::newRow("two-digit minor") << "3.10.0" << 31000;
        QTest::newRow("no patch") << "3.1" << 30100;
        QTest::newRow("major only") << "3" << 30000;
        QTest::newRow("letters") << "x.y.z" << 0;
        QTest::newRow("fourth part spoils the patch") << "3.1.4.2" << 30100;
        QTest::newRow("huge major is clamped") << "999999.0.0" << INT_MAX;
        QTest::newRow("major past 64 bits once scaled") << "4959999999999999" << INT_MAX;
    }

    void versionCodes()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(global::update::versionCode(text), code);
        // Every code of a well-formed version reads back as that version.
        if (text.count(QLatin1Char('.')) == 2 && code > 0 && code < INT_MAX)
            QCOMPARE(global::update::versionText(code), text);
    }

    void answerFields_data()
    {
        const QByteArray hash = QCryptographicHash::hash("installer", QCryptographicHash::Sha256);
        const QByteArray hex = hash.toHex();
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code"); // 0: unreadable
        QTest::addColumn<QByteArray>("sha256");
        QTest::addColumn<bool>("hashUnreadable"); // a second field that is no SHA-256

        QTest::newRow("code only") << QByteArray("30200") << 30200 << QByteArray() << false;
        QTest::newRow("empty second field")
            << QByteArray("30200, ,x") << 30200 << QByteArray() << false;
        QTest::newRow("hash with line end") << "30200," + hex + "\r\n" << 30200 << hash << false;
        QTest::newRow("prefix and digits in capitals")
            << "30200,SHA256:" + hex.toUpper() << 30200 << hash << false;
        QTest::newRow("notes, no hash")
            << QByteArray("30200,bug fixes,more") << 30200 << QByteArray() << true;
        QTest::newRow("63 digits") << "30200," + hex.left(63) << 30200 << QByteArray() << true;
        QTest::newRow("65 digits") << "30200," + hex + "0" << 30200 << QByteArray() << true;
        QTest::newRow("blanks round the code")
            << QByteArray(" 30200 \n") << 30200 << QByteArray() << false;
        QTest::newRow("empty first field") << QByteArray(",30200") << 0 << QByteArray() << false;
        QTest::newRow("code past int") << QByteArray("99999999999") << 0 << QByteArray() << false;
    }

    void answerFields()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QByteArray, sha256);
        QFETCH(bool, hashUnreadable);
        const global::update::Answer answer = global::update::parseAnswer(body);
        QCOMPARE(answer.readable, code != 0);
        if (answer.readable)
            QCOMPARE(answer.versionCode, code);
        QCOMPARE(answer.sha256, sha256);
        QCOMPARE(!answer.unreadableHash.isEmpty(), hashUnreadable);
    }

    void answers_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("latest"); // empty: nothing announced
        QTest::addColumn<bool>("answered");  // the day's check counts as done

        const Route closed{{}, 200, Behaviour::CloseAtOnce},
            silent{{}, 200, Behaviour::NeverAnswer};

        QTest::newRow("running version") << Route{"30100"} << QString() << true;
        QTest::newRow("older version") << Route{"30099"} << QString() << true;
        QTest::newRow("next major") << Route{"40000"} << "4.0.0" << true;
        QTest::newRow("letters") << Route{"latest"} << QString() << true;
        // A newer code at the front of several megabytes is still no answer of the endpoint.
        QTest::newRow("several megabytes")
            << Route{"40000," + QByteArray(4 << 20, 'x')} << QString() << true;
        // Not an error to the network layer, unlike the dropped connection.
        QTest::newRow("multiple choices") << Route{"40000", 300} << QString() << false;
        QTest::newRow("connection closed") << closed << QString() << false;
        QTest::newRow("never answers") << silent << QString() << false;
    }

    void answers()
    {
        QFETCH(Route, route);
        QFETCH(QString, latest);
        QFETCH(bool, answered);
        UpdateRig rig;
        rig.server.route(QStringLiteral("/latest"), route);

        QElapsedTimer call;
        call.start();
        rig.object->checkForUpdates();
        // The interface goes on at once, whatever the server does.
        QVERIFY2(call.elapsed() < 1000, qPrintable(QString::number(call.elapsed())));

        if (answered) {
            QTRY_COMPARE(rig.storedLastUpdate(), UpdateRig::today());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(rig.logged(QStringLiteral("[update] check failed: ")), 10000);
            QCOMPARE(rig.storedLastUpdate(), QDate());
        }
        if (latest.isEmpty()) {
            QVERIFY(!rig.logged(QStringLiteral("updateAvailable")));
            return;
        }
        QCOMPARE(rig.events,
                 (QStringList{QStringLiteral("[update] checking for updates..."),
                              QStringLiteral("[update] new version %1 available")
                                  .arg(global::update::versionCode(latest)),
                              QStringLiteral("updateAvailable(3.1.0, %1)").arg(latest)}));
    }

    void onceADay_data()
    {
        QTest::addColumn<QVariant>("stored"); // "lastUpdate" before the start; invalid: none
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("logged");

        const QDate today = UpdateRig::today();
        QTest::newRow("answered today") << QVariant(today) << "loopback" << 0 << QString();
        QTest::newRow("answered yesterday")
            << QVariant(today.addDays(-1)) << "loopback" << 1 << QString();
        QTest::newRow("never answered") << QVariant() << "loopback" << 1 << QString();
        QTest::newRow("dated ahead of today")
            << QVariant(today.addDays(30)) << "loopback" << 1
            << "[update] last check dated 2026-04-14 lies ahead of today, checking again";
        QTest::newRow("unreadable date")
            << QVariant(QStringLiteral("soon")) << "loopback" << 1
            << "[update] unreadable setting lastUpdate \"soon\", checking again";
        QTest::newRow("over https") << QVariant() << "https" << 1 << QString();
        QTest::newRow("plain http refused")
            << QVariant() << "plain" << 0
            << "[update] refusing to check at %1: not an https address";
    }

    void onceADay()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, scheme);
        QFETCH(int, requests);
        QFETCH(QString, logged);
        QVariantMap settings;
        if (stored.isValid())
            settings.insert(QStringLiteral("lastUpdate"), stored);
        UpdateRig rig(settings, scheme == QLatin1String("https") ? UpdateRig::Scheme::Https
                                : scheme == QLatin1String("plain")
                                    ? UpdateRig::Scheme::PlainHttp
                                    : UpdateRig::Scheme::LoopbackHttp);
        rig.server.route(QStringLiteral("/latest"), Route{"30100"});

        // The scene's start and the user's switch may both ask before the first answer is in.
        rig.object->checkForUpdates();
        rig.object->checkForUpdates();
        if (requests > 0)
            QTRY_COMPARE(rig.storedLastUpdate(), UpdateRig::today());
        rig.object->checkForUpdates();

        QCOMPARE(rig.manager.made, requests);
        QVERIFY(rig.settle());
        QCOMPARE(rig.server.requests.size(), requests);
        if (requests > 0) {
            QCOMPARE(rig.server.requests.first().target, QByteArray("/latest"));
            QCOMPARE(rig.server.requests.first().userAgent, QByteArray("Check for updates"));
        }
        logged = logged.arg(rig.server.url(QStringLiteral("/latest")).toString());
        if (!logged.isEmpty())
            QVERIFY2(rig.events.contains(logged), qPrintable(rig.events.join(QLatin1Char('\n'))));
    }

    void storedSwitch_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("complaint");

        QTest::newRow("none") << QVariant() << true << false;
        QTest::newRow("false") << QVariant(false) << false << false;
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << false << false;
        QTest::newRow("unreadable") << QVariant(QStringLiteral("maybe")) << true << true;
    }

    void storedSwitch()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, enabled);
        QFETCH(bool, complaint);
        QVariantMap settings;
        if (stored.isValid())
            settings.insert(QStringLiteral("checkForUpdates"), stored);
        UpdateRig rig(settings);

        QCOMPARE(rig.object->updatesEnabled(), enabled);
        QCOMPARE(rig.logged(QStringLiteral("[update] unreadable setting checkForUpdates")),
                 complaint);
        rig.object->checkForUpdates();
        if (enabled) {
            QTRY_COMPARE(rig.server.requests.size(), 1);
        } else {
            QVERIFY(rig.events.contains(QStringLiteral("updates disabled")));
            QCOMPARE(rig.manager.made, 0);
        }
    }

    void download_data()
    {
        QTest::addColumn<QByteArray>("afterCode"); // what the answer carries after the version code
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("reason"); // empty for a download that is handed over

        const Route plain{m_body}, empty, dropped{{}, 200, Behaviour::CloseAtOnce};
        // Held back halfway, so that progress is reported before the end, while the total is open.
        const Route unknownLength{m_body, 200, Behaviour::StallHalfway, {}, false};
        const QByteArray hash = sha256Hex(m_body);
        const QByteArray otherHash = sha256Hex("something else");

        QTest::newRow("no hash announced") << QByteArray() << plain << QString();
        QTest::newRow("matching hash") << "," + hash << plain << QString();
        // An installer nobody can check is not fetched at all.
        QTest::newRow("notes instead of a hash")
            << QByteArray(",bug fixes") << plain
            << "[update] refusing to download: the announced SHA-256 is unreadable";
        QTest::newRow("unknown length") << "," + hash << unknownLength << QString();
        QTest::newRow("mismatching hash")
            << "," + otherHash << plain
            << "[update] download does not match the announced SHA-256 "
                   + QString::fromLatin1(otherHash);
        QTest::newRow("multiple choices")
            << QByteArray() << Route{m_body, 300} << "[update] download failed: HTTP status 300";
        QTest::newRow("empty body") << QByteArray() << empty << "[update] download is empty";
        QTest::newRow("connection dropped")
            << QByteArray() << dropped << "[update] download failed: ";
    }

    void download()
    {
        QFETCH(QByteArray, afterCode);
        QFETCH(Route, route);
        QFETCH(QString, reason);
        UpdateRig rig;
        rig.server.route(QStringLiteral("/installer"), route);
        announceAndDownload(rig, afterCode);
        if (route.behaviour == Behaviour::StallHalfway) {
            QTRY_COMPARE(rig.server.requests.size(), 2);
            // Progress reported before the end, while the total is open. The reply reports at
            // most every so often, so the transfer is kept moving until it has.
            QVERIFY(QTest::qWaitFor([&rig] {
                rig.server.trickle();
                return !rig.progress.isEmpty();
            }));
            rig.server.release();
        }
        QTRY_VERIFY(rig.logged(QStringLiteral("updateFinished(")));
        QVERIFY(rig.settle());
        if (reason.contains(QLatin1String("refusing"))) {
            QCOMPARE(
                rig.events.mid(1),
                (QStringList{reason, QStringLiteral("[update] failed to create download request"),
                             QStringLiteral("updateFinished(false)")}));
            QCOMPARE(rig.server.requestCount(QStringLiteral("/installer")), 0);
            return;
        }

        QStringList expected{QStringLiteral("[update] downloading update from ")
                                 + rig.server.url(QStringLiteral("/installer")).toString(),
                             QStringLiteral("[update] download finished"),
                             QStringLiteral("updateDownloadFinished()")};
        if (!reason.isEmpty()) {
            QCOMPARE(rig.events.mid(0, 3), expected);
            QVERIFY2(rig.events.value(3).startsWith(reason), qPrintable(rig.events.value(3)));
            QCOMPARE(rig.events.mid(4),
                     (QStringList{Failure, QStringLiteral("updateFinished(false)")}));
            QCOMPARE(rig.opened, QList<QUrl>());
            QCOMPARE(temporaryFolder(), QStringList());
            return;
        }
        QCOMPARE(rig.events, expected << QStringLiteral("updateFinished(true)"));
        QCOMPARE(rig.opened, QList<QUrl>{QUrl::fromLocalFile(temporaryName(0))});
        QVERIFY(contents(temporaryName(0)) == m_body);
        // The total handed on is one more than the reply's, 0 when the reply knows none.
        QVERIFY(rig.progress.size() >= (route.sendLength ? 1 : 2));
        const qlonglong total = route.sendLength ? m_body.size() + 1 : 0;
        for (const auto &[bytes, bytesTotal] : rig.progress.mid(0, rig.progress.size() - 1))
            QCOMPARE(bytesTotal, total);
        // At the end the reply knows its total either way.
        QCOMPARE(rig.progress.last(), qMakePair(qlonglong(m_body.size()), m_body.size() + 1LL));
    }

    void temporaryNames_data()
    {
        QTest::addColumn<QString>("occupant"); // what lies under the first name(s) beforehand
        QTest::addColumn<int>("used");         // the name written, -1 for none

        QTest::newRow("first name locked") << "folder" << 1;
        QTest::newRow("stale file held open") << "held file" << 0;
        QTest::newRow("link planted") << "link" << 0;
        QTest::newRow("all hundred names locked") << "hundred folders" << -1;
    }

    void temporaryNames()
    {
        QFETCH(QString, occupant);
        QFETCH(int, used);
        // A non-empty folder can neither be opened as a file nor removed as one, which is how a
        // file held by another process looks on Windows; root ignores permissions, so those cannot
        // serve.
        const auto lock = [](int n) {
            QDir().mkpath(temporaryName(n));
            QFile(temporaryName(n) + QStringLiteral("/inside")).open(QIODevice::WriteOnly);
        };
        QFile held(temporaryName(0));
        const QString victim = QDir::tempPath() + QStringLiteral("/victim.txt");
        if (occupant == QLatin1String("folder")) {
            lock(0);
        } else if (occupant == QLatin1String("hundred folders")) {
            for (int n = 0; n < 100; ++n)
                lock(n);
        } else if (occupant == QLatin1String("held file")) {
            QVERIFY(held.open(QIODevice::ReadWrite));
            held.write("old installer");
            held.flush();
        } else {
            QFile target(victim);
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write("precious");
            target.close();
            QVERIFY(QFile::link(victim, temporaryName(0)));
        }

        UpdateRig rig;
        rig.server.route(QStringLiteral("/installer"), Route{m_body});
        announceAndDownload(rig);
        QTRY_VERIFY(rig.logged(QStringLiteral("updateFinished(")));

        if (used < 0) {
            QCOMPARE(rig.events.mid(rig.events.size() - 2),
                     (QStringList{Failure, QStringLiteral("updateFinished(false)")}));
            return;
        }
        QCOMPARE(rig.opened, QList<QUrl>{QUrl::fromLocalFile(temporaryName(used))});
        QVERIFY(contents(temporaryName(used)) == m_body);
        if (held.isOpen()) {
            held.seek(0);
            QCOMPARE(held.readAll(), QByteArray("old installer"));
        }
        if (occupant == QLatin1String("link"))
            QCOMPARE(contents(victim), QByteArray("precious"));
    }

    void trustedAddresses_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QString>("redirect"); // Location of the installer URL, empty for none
        QTest::addColumn<bool>("handedOver");

        const int https = int(UpdateRig::Scheme::Https),
                  loopback = int(UpdateRig::Scheme::LoopbackHttp);
        QTest::newRow("https") << https << QString() << true;
        QTest::newRow("https redirected to http") << https << "http://127.0.0.1:%1/real" << false;
        QTest::newRow("plain http refused")
            << int(UpdateRig::Scheme::PlainHttp) << QString() << false;
        QTest::newRow("redirect to a trusted address")
            << loopback << "http://127.0.0.1:%1/real" << true;
        QTest::newRow("redirect to another scheme")
            << loopback << "ftp://127.0.0.1:%1/real" << false;
        QTest::newRow("redirect to a name") << loopback << "http://localhost:%1/real" << false;
    }

    void trustedAddresses()
    {
        QFETCH(int, scheme);
        QFETCH(QString, redirect);
        QFETCH(bool, handedOver);
        UpdateRig rig({}, UpdateRig::Scheme(scheme));
        const bool https = scheme == int(UpdateRig::Scheme::Https);
        Route route{m_body};
        rig.server.route(QStringLiteral("/real"), route);
        if (!redirect.isEmpty()) {
            route.status = 302;
            route.location = redirect.arg(rig.server.serverPort()).toUtf8();
        }
        rig.server.route(QStringLiteral("/installer"), route);

        if (https)
            announceAndDownload(rig, "," + sha256Hex(m_body)); // the whole way over TLS
        else
            rig.object->update();
        QTRY_VERIFY(rig.logged(QStringLiteral("updateFinished(")));
        QVERIFY(rig.settle());
        QCOMPARE(rig.events.last(),
                 QStringLiteral("updateFinished(%1)").arg(handedOver ? "true" : "false"));
        QCOMPARE(rig.opened.size(), handedOver ? 1 : 0);
        QCOMPARE(rig.server.requestCount(QStringLiteral("/installer")),
                 scheme == int(UpdateRig::Scheme::PlainHttp) ? 0 : 1);
        QCOMPARE(rig.server.requestCount(QStringLiteral("/real")),
                 int(handedOver && !redirect.isEmpty()));
        if (!handedOver)
            QCOMPARE(temporaryFolder(), QStringList());
    }

    void cancel_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("running");

        QTest::newRow("nothing running") << "idle" << false;
        QTest::newRow("halfway through the transfer") << "halfway" << true;
        QTest::newRow("as the download finishes") << "finished" << true;
        QTest::newRow("before the hand-over") << "hand-over" << true;
    }

    void cancel()
    {
        QFETCH(QString, when);
        QFETCH(bool, running);
        UpdateRig rig;
        rig.server.route(
            QStringLiteral("/installer"),
            Route{m_body, 200,
                  when == QLatin1String("halfway") ? Behaviour::StallHalfway : Behaviour::Answer});
        using O = global::Object;
        if (when == QLatin1String("finished") || when == QLatin1String("hand-over"))
            QObject::connect(rig.object, &O::updateDownloadFinished, rig.object, &O::cancelUpdate,
                             when == QLatin1String("finished") ? Qt::DirectConnection
                                                               : Qt::QueuedConnection);

        if (when == QLatin1String("idle")) {
            rig.object->cancelUpdate();
        } else {
            rig.object->update();
            if (when == QLatin1String("halfway")) {
                // Part of the body is in and written; the reply waits for the rest.
                QVERIFY(QTest::qWaitFor([] { return QFile::exists(temporaryName(0)); }));
                rig.object->cancelUpdate();
                // Whatever the reply does afterwards, nothing is written nor started.
                rig.server.release();
            }
            QTRY_VERIFY(rig.logged(QStringLiteral("updateFinished(")));
        }
        QVERIFY(rig.settle());

        QStringList expected{QStringLiteral("updateDownloadClosed()")};
        if (running)
            expected << QStringLiteral("[update] download canceled")
                     << QStringLiteral("updateCanceled()")
                     << QStringLiteral("updateFinished(false)");
        QCOMPARE(rig.events.mid(rig.events.indexOf(expected.first())), expected);
        QCOMPARE(rig.opened, QList<QUrl>());
        QCOMPARE(temporaryFolder(), QStringList());
    }

    void ownerGoneWhileRepliesAreOut_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("check out") << false;
        QTest::newRow("download out") << true;
    }

    void ownerGoneWhileRepliesAreOut()
    {
        QFETCH(bool, download);
        UpdateRig rig;
        const Route stalled{download ? m_body : QByteArray("40000"), 200, Behaviour::StallHalfway};
        rig.server.route(QStringLiteral("/latest"), stalled);
        rig.server.route(QStringLiteral("/installer"), stalled);
        if (download)
            rig.object->update();
        else
            rig.object->checkForUpdates();
        // Out, with part of its body in.
        QVERIFY(QTest::qWaitFor([&rig] { return rig.manager.bodiesBegun == 1; }));

        delete rig.object;
        rig.object = nullptr;
        rig.events.clear();
        // The manager lives on and its replies finish; none may reach the object that is gone.
        rig.server.release();
        QVERIFY(rig.settle());
        QCOMPARE(rig.events, QStringList());
        QCOMPARE(rig.opened, QList<QUrl>());
        QCOMPARE(temporaryFolder(), QStringList());
    }

    // Manual download and what's new: the product page, and nothing fetched.

    void otherOptionsOpenTheProductPage()
    {
        UpdateRig rig;
        rig.object->update(1);
        rig.object->update(2);
        const QUrl page(QStringLiteral("https://product.invalid/vendarion/"));
        QCOMPARE(rig.opened, (QList<QUrl>{page, page}));
        QCOMPARE(rig.manager.made, 0);
    }

private:
    // Announces 3.2.0 with the given text after the code, then asks for the download.
    void announceAndDownload(UpdateRig &rig, const QByteArray &afterCode = {})
    {
        rig.server.route(QStringLiteral("/latest"), Route{"30200" + afterCode});
        rig.object->checkForUpdates();
        QTRY_VERIFY(rig.logged(QStringLiteral("updateAvailable(3.1.0, 3.2.0)")));
        rig.events.clear();
        rig.object->update();
    }

    QTemporaryDir m_temporary;
    QByteArray m_body; // the installer
};

QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_update.moc"
