#pragma once
// Keeps the program to one running instance per user. The first instance listens on a
// local socket; a later start finds it, sends it the message 0x1400 and ends. The
// running instance reads at most a few bytes of what arrives and ignores them. The
// check and the listen happen under a lock file beside the socket, so of two starts at
// the same moment exactly one goes on.

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

class TSingleInstance : public QObject {
 public:
  explicit TSingleInstance(QString serverName = DefaultServerName());

  // True when this start is the one instance and listens. False when another instance
  // answered (it has been sent 0x1400) or another start holds the lock: this one ends.
  bool Claim();
  // Runs between the check for a running instance and the listen (tests only).
  void SetBeforeListen(std::function<void()> hook) { beforeListen_ = std::move(hook); }

  static QString DefaultServerName();

 private:
  // True when another instance answered; it has then been sent 0x1400.
  bool NotifyRunningInstance();
  // Starts listening, removing a socket left behind by a crashed run.
  bool Listen();
  void AcceptConnection();

  QString serverName_;
  QLocalServer server_;
  std::function<void()> beforeListen_;
};
