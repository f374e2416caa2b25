#pragma once
// Answers the next modal box of the real dialogs without blocking the test. An event
// filter on the application catches the box as it is shown; inside the box's own event
// loop look is called with it, then the box is rejected (or accepted), and the filter
// removes itself. No polling: the box's show event drives the answer.
//
// A box must open while the answer is held: one that never opens fails the test when the
// answer is dropped. One that opens but is no modal QDialog would block the test: past the
// bound the answer fails the test and closes whatever modal window stands open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

enum class TModalReply { Reject, Accept };

class TModalAnswer final : public QObject {
 public:
  TModalAnswer(std::function<void(QDialog&)> look, TModalReply reply,
               std::chrono::milliseconds bound)
      : look_(std::move(look)), reply_(reply) {
    qApp->installEventFilter(this);
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, this, [this, bound] { Expire(bound); });
    deadline_.start(bound);
  }
  ~TModalAnswer() override {
    qApp->removeEventFilter(this);
    if (!shown_ && !expired_) ADD_FAILURE() << "no modal box opened";
  }
  TModalAnswer(const TModalAnswer&) = delete;
  TModalAnswer& operator=(const TModalAnswer&) = delete;

  // Whether the box was answered: look was called and the box closed.
  bool Answered() const { return answered_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() != QEvent::Show || dialog == nullptr || !dialog->isModal() || shown_) {
      return false;
    }
    shown_ = true;
    deadline_.stop();
    qApp->removeEventFilter(this);
    // Queued: run once the box's own event loop has started.
    QMetaObject::invokeMethod(
        this, [this, box = QPointer<QDialog>(dialog)] { Answer(box); }, Qt::QueuedConnection);
    return false;
  }

 private:
  void Answer(const QPointer<QDialog>& box) {
    if (box.isNull()) return;
    if (look_) look_(*box);
    answered_ = true;
    if (box.isNull() || !box->isVisible()) return;  // look closed it itself
    if (reply_ == TModalReply::Accept) {
      box->accept();
    } else {
      box->reject();
    }
  }
  void Expire(std::chrono::milliseconds bound) {
    expired_ = true;
    qApp->removeEventFilter(this);
    ADD_FAILURE() << "no modal box opened within " << bound.count() << " ms";
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  }

  std::function<void(QDialog&)> look_;
  TModalReply reply_;
  QTimer deadline_;
  bool shown_ = false;
  bool expired_ = false;
  bool answered_ = false;
};

// Calls look with the next modal box once it is open, then answers it with reply unless
// look closed it. Hold the answer until the box has closed.
[[nodiscard]] inline std::unique_ptr<TModalAnswer> AnswerNextModal(
    std::function<void(QDialog&)> look, TModalReply reply = TModalReply::Reject,
    std::chrono::milliseconds bound = std::chrono::seconds(10)) {
  return std::make_unique<TModalAnswer>(std::move(look), reply, bound);
}

// Types text over the proposed one in the next modal text box (QInputDialog), as a user
// would, then calls look with the box and accepts it.
[[nodiscard]] inline std::unique_ptr<TModalAnswer> TypeIntoNextModal(
    const QString& text, std::function<void(QDialog&)> look = {}) {
  return AnswerNextModal(
      [text, look = std::move(look)](QDialog& dialog) {
        auto* line = qobject_cast<QInputDialog*>(&dialog) != nullptr
                         ? dialog.findChild<QLineEdit*>()
                         : nullptr;
        if (line == nullptr) {
          ADD_FAILURE() << "the box is no text box: " << dialog.windowTitle().toStdString();
          dialog.reject();
          return;
        }
        line->selectAll();
        QTest::keyClicks(line, text);
        if (look) look(dialog);
      },
      TModalReply::Accept);
}

// Fails the test unless box is the one named: its title, and for a message box a part of
// its text.
inline void ExpectBox(const QDialog& box, const QString& title, const QString& text = {}) {
  EXPECT_EQ(box.windowTitle().toStdString(), title.toStdString());
  if (text.isEmpty()) return;
  const auto* message = qobject_cast<const QMessageBox*>(&box);
  EXPECT_TRUE(message != nullptr && message->text().contains(text))
      << "the box does not say \"" << text.toStdString() << "\": "
      << (message != nullptr ? message->text().toStdString() : std::string("no message box"));
}

// Answers the next modal box as AnswerNextModal does, and fails the test unless it is the
// box named (ExpectBox).
[[nodiscard]] inline std::unique_ptr<TModalAnswer> AnswerNamedModal(
    const QString& title, const QString& text = {}, TModalReply reply = TModalReply::Reject) {
  return AnswerNextModal([title, text](QDialog& box) { ExpectBox(box, title, text); }, reply);
}
