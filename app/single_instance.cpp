#include "app/single_instance.h"

#include <QByteArray>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QtGlobal>

namespace quillon {

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kShowAnswer = QByteArrayLiteral("ok\n");
constexpr int kConnectTimeoutMs = 1000;

}  // namespace

SingleInstance::SingleInstance(QString server_name, QObject* parent)
    : QObject(parent), server_name_(std::move(server_name)) {
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnection);
}

SingleInstance::~SingleInstance() { server_.close(); }

QString SingleInstance::DefaultServerName() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
  if (user.isEmpty()) user = QStringLiteral("user");
  // The name becomes a file name: keep it plain.
  user.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
  return QStringLiteral("quillon-dictionary-") + user;
}

SingleInstance::Role SingleInstance::Start() {
  if (NotifyRunningCopy()) return Role::kNotified;
  // Nothing answered: whatever socket file is there is stale.
  QLocalServer::removeServer(server_name_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (server_.listen(server_name_)) return Role::kFirst;
  // Two copies started at once: the other one may have won the race.
  if (NotifyRunningCopy()) return Role::kNotified;
  return Role::kFailed;
}

bool SingleInstance::NotifyRunningCopy() {
  QLocalSocket socket;
  socket.connectToServer(server_name_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  socket.write(kShowRequest);
  if (!socket.waitForBytesWritten(kConnectTimeoutMs)) return false;
  // Sent, not posted: wait until the running copy has shown its window.
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kAnswerTimeoutMs)) break;
  }
  // A copy that took the request but did not answer in time is still
  // running: this copy must not start a second window either way.
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::AcceptConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto answer = [this, socket] {
      while (socket->canReadLine()) {
        if (socket->readLine() == kShowRequest) {
          emit showRequested();
          socket->write(kShowAnswer);
          socket->flush();
        }
      }
    };
    connect(socket, &QLocalSocket::readyRead, this, answer);
    answer();  // the request may already be waiting
  }
}

}  // namespace quillon
