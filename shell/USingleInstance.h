#pragma once
// Keeps the program to one running instance per user. The first instance listens on a
// local socket; a later start finds it, sends it the message 0x1400 and ends. The
// running instance reads at most a few bytes of what arrives and ignores them.

#include <QLocalServer>
#include <QObject>
#include <QString>

class TSingleInstance : public QObject {
 public:
  explicit TSingleInstance(QString serverName = DefaultServerName());

  // True when another instance answered; it has then been sent 0x1400.
  bool NotifyRunningInstance();
  // Starts listening, removing a socket left behind by a crashed run.
  bool Listen();

  static QString DefaultServerName();

 private:
  void AcceptConnection();

  QString serverName_;
  QLocalServer server_;
};
