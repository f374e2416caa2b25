#pragma once
// Answers the next modal box of the real dialogs without blocking the test: once the box
// is open, look is called with it inside the box's own event loop, then the box is
// rejected. The box must open within ten seconds.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

inline void AnswerNextModal(std::function<void(QDialog&)> look) {
  auto* poll = new QTimer(qApp);
  auto* deadline = new QTimer(poll);
  deadline->setSingleShot(true);
  QObject::connect(deadline, &QTimer::timeout, poll, &QObject::deleteLater);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, look = std::move(look)] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->stop();
    look(*dialog);
    dialog->reject();
    poll->deleteLater();
  });
  poll->start(10);
  deadline->start(10000);
}
