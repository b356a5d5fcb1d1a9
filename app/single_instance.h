// SingleInstance keeps the program to one running copy per user. The first
// copy listens on a local socket named after the program and the user; a
// later copy connects, sends "show", waits until the first copy has answered
// (so the window is up before the later copy ends) and then ends with exit
// code 0. A socket file left behind by a copy that crashed is removed when
// nothing answers on it.
//
// Protocol, one line each way: the later copy writes "show\n", the first
// emits showRequested() and writes "ok\n".
//
// Not thread-safe: lives on the user-interface thread.

#ifndef QUILLON_APP_SINGLE_INSTANCE_H_
#define QUILLON_APP_SINGLE_INSTANCE_H_

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace quillon {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Role {
    kFirst,     // no copy answered: this copy now listens
    kNotified,  // a running copy was asked to show itself: end with 0
    kFailed,    // nothing answered and listening failed: run unguarded
  };

  // How long a later copy waits for the first one's answer.
  static constexpr int kAnswerTimeoutMs = 3000;

  // server_name: the socket's name; DefaultServerName() for the program.
  explicit SingleInstance(QString server_name, QObject* parent = nullptr);
  ~SingleInstance() override;

  // "quillon-dictionary-" followed by the user's name.
  static QString DefaultServerName();

  // Asks a running copy to show itself, or becomes the first copy.
  // REQUIRES: called once.
  Role Start();

  const QString& serverName() const { return server_name_; }
  bool isListening() const { return server_.isListening(); }

 signals:
  // A later copy asked this one to show its window.
  void showRequested();

 private:
  bool NotifyRunningCopy();
  void AcceptConnection();

  QString server_name_;
  QLocalServer server_;
};

}  // namespace quillon

#endif  // QUILLON_APP_SINGLE_INSTANCE_H_
