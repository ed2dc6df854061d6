#include "localhttpserver.h"

#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>

#include <memory>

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

} // namespace

QSslCertificate LocalHttpServer::certificate()
{
    return QSslCertificate(QByteArray(CertificatePem), QSsl::Pem);
}

void LocalHttpServer::Listener::incomingConnection(qintptr descriptor)
{
    if (!tls) {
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

bool LocalHttpServer::listen(bool tls)
{
    m_server.tls = tls;
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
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
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl LocalHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_server.tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(m_server.serverPort())
                    .arg(path));
}

void LocalHttpServer::route(const QString &path, const Route &route)
{
    m_routes.insert(path, route);
}

int LocalHttpServer::requestCount(const QString &path) const
{
    int count = 0;
    for (const Request &request : m_requests)
        count += request.target == path.toUtf8();
    return count;
}

void LocalHttpServer::release()
{
    for (const auto &[socket, rest] : qAsConst(m_held)) {
        if (!socket)
            continue;
        socket->write(rest);
        socket->disconnectFromHost();
    }
    m_held.clear();
}

void LocalHttpServer::serve(QTcpSocket *socket, const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    Request request;
    request.target = lines.first().split(' ').value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    m_requests.append(request);

    Route route;
    route.status = 404;
    route = m_routes.value(QString::fromUtf8(request.target), route);
    if (route.behaviour == Behaviour::CloseAtOnce) {
        socket->abort();
        return;
    }
    if (route.behaviour == Behaviour::NeverAnswer)
        return;

    QByteArray response = "HTTP/1.1 " + QByteArray::number(route.status)
                          + (route.status == 200 ? " OK" : " Status") + "\r\nConnection: close\r\n";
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
