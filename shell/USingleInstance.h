#pragma once
// Keeps the program to one running instance per user. The first instance listens on a
// local socket in the user's private runtime directory (or, where there is none, a private
// directory in the user's cache directory); a later start finds it, sends it the message
// 0x1400 and ends. The running instance reads at most a few bytes of what arrives and
// answers a call by running its handler (the shell brings its main window to the front).
// The check and the listen happen under a lock file beside the socket, so of two starts at
// the same moment exactly one goes on. Plain local sockets: a start loads no network
// library for this.

#include <sys/types.h>

#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

class TSingleInstance : public QObject {
 public:
  // socketPath: the socket's path; empty when the user has no private directory for it,
  // and then every start goes on.
  explicit TSingleInstance(QString socketPath = DefaultSocketPath());
  ~TSingleInstance() override;
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // True when this start is the one instance and listens. False when another instance
  // answered (it has been sent 0x1400) or another start holds the lock: this one ends.
  bool Claim();
  // Runs between the check for a running instance and the listen (tests only).
  void SetBeforeListen(std::function<void()> hook) { beforeListen_ = std::move(hook); }
  // Runs when a later start calls with the message.
  void SetOnCall(std::function<void()> handler) { onCall_ = std::move(handler); }

  // The socket in the user's runtime directory ($XDG_RUNTIME_DIR), else in PrivateDirectory
  // under the user's cache directory, which no other TMPDIR moves; empty when there is none.
  static QString DefaultSocketPath();
  // The program's directory inside base, made with mode 0700 where missing: its path when it
  // is a real directory (no link) owned by owner that nobody else may enter, else empty.
  static QString PrivateDirectory(const QString& base, uid_t owner);

 private:
  // True when another instance answered; it has then been sent 0x1400.
  bool NotifyRunningInstance();
  // Starts listening, removing a socket left behind by a crashed run.
  bool Listen();
  void AcceptConnection();
  // Reads what a later start sends, at most a few bytes, then hangs up.
  void ServeConnection(int fd);

  QString socketPath_;
  int listener_ = -1;
  QSocketNotifier* listening_ = nullptr;
  std::function<void()> beforeListen_;
  std::function<void()> onCall_;
};
