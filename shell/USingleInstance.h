#pragma once
// Keeps the program to one running instance per user. The first instance listens on a
// local socket; a later start finds it, sends it the message 0x1400 and ends. The
// running instance reads at most a few bytes of what arrives and ignores them. The
// check and the listen happen under a lock file beside the socket, so of two starts at
// the same moment exactly one goes on. Plain local sockets: a start loads no network
// library for this.

#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

class TSingleInstance : public QObject {
 public:
  // serverName: the socket's path, or a name for a socket in the temporary directory.
  explicit TSingleInstance(QString serverName = DefaultServerName());
  ~TSingleInstance() override;
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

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

  QString socketPath_;
  int listener_ = -1;
  QSocketNotifier* listening_ = nullptr;
  std::function<void()> beforeListen_;
};
