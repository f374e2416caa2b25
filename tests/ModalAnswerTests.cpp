// The answer to modal boxes that the suites give the real dialogs: it answers the box
// that opens as asked, types into a text box, and fails instead of hanging when no box
// it can answer opens.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "ModalAnswer.h"

namespace {

TEST(ModalAnswer, AnswersTheBoxThatOpensAsAsked) {
  const struct {
    TModalReply reply;
    int result;
  } cases[] = {{TModalReply::Reject, QDialog::Rejected}, {TModalReply::Accept, QDialog::Accepted}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Aviso"));
    QString seen;
    const auto answer = AnswerNextModal(
        [&](QDialog& dialog) { seen = dialog.isVisible() ? dialog.windowTitle() : QString(); },
        c.reply);
    EXPECT_EQ(box.exec(), c.result);
    EXPECT_EQ(seen, "Aviso");
    EXPECT_TRUE(answer->Answered());
  }
}

TEST(ModalAnswer, TypesOverTheProposedTextAndAccepts) {
  QInputDialog dialog;
  dialog.setTextValue(QStringLiteral("Propuesto"));
  const auto answer = TypeIntoNextModal(QStringLiteral("Corbeta ligera"));
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(dialog.textValue(), "Corbeta ligera");
}

TEST(ModalAnswer, FailsWhenNoBoxOpens) {
  EXPECT_NONFATAL_FAILURE(static_cast<void>(AnswerNextModal({})), "no modal box opened");
}

// A modal window that is no dialog is not answered: past the bound the test fails and
// the window is closed, so the test goes on.
TEST(ModalAnswer, ClosesAModalWindowItCannotAnswerPastTheBound) {
  QPointer<QWidget> window = new QWidget;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  auto open = [&] {
    const auto answer = AnswerNextModal({}, TModalReply::Reject, std::chrono::milliseconds(50));
    window->show();
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // should the answer not close it
    loop.exec();
  };
  EXPECT_NONFATAL_FAILURE(open(), "no modal box opened within 50 ms");
  EXPECT_TRUE(window.isNull());
  delete window;
}

}  // namespace
