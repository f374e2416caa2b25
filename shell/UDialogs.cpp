/*
 * Shows the program's warnings, errors, questions, text prompts and file choosers as modal toolkit
 * dialogs over the active window, behind the TDialogs interface. Dialogs() hands out the object
 * SetDialogs installed, or else one modal implementation made on first use; passing nullptr to
 * SetDialogs goes back to it. Both file choosers write the chosen directory and name back into the
 * request, so a request kept between calls reopens where the last choice was made.
 */
#include "UDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// Texts keep CR LF line breaks as the program writes them; a label wants plain LF.
QString ForDisplay(const QString& text) {
  return QString(text).replace("\r\n", "\n");
}

class TModalDialogs final : public TDialogs {
 public:
  void Warning(const QString& text) override {
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Warning"), ForDisplay(text));
  }

  void Error(const QString& text) override {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                          ForDisplay(text));
  }

  std::optional<QString> OpenFile(TOpenFileRequest& request) override {
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDir,
                       request.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectFile(request.fileName);
    // A cancelled dialog, or an accepted one with nothing selected, gives no file and leaves the
    // request untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    // Written back only on a choice: /home/u/x.dat gives initialDir /home/u and fileName x.dat.
    request.initialDir = QFileInfo(chosen).absolutePath();
    request.fileName = QFileInfo(chosen).fileName();
    return chosen;
  }

  std::optional<QString> AskText(const QString& title, const QString& prompt,
                                 const QString& proposed) override {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, proposed, &ok);
    // Cancel gives nullopt even when text was typed; OK with an empty field gives an empty string,
    // not nullopt.
    return ok ? std::optional<QString>(text) : std::nullopt;
  }

  bool Question(const QString& title, const QString& text) override {
    return QMessageBox::question(QApplication::activeWindow(), title, ForDisplay(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  }

  void Information(const QString& title, const QString& text) override {
    QMessageBox::information(QApplication::activeWindow(), title, ForDisplay(text));
  }

  std::optional<QString> SaveFile(TOpenFileRequest& request) override {
    const QString chosen = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), request.title,
        QDir(request.initialDir).filePath(request.fileName), request.filter);
    // The save dialog returns an empty name on cancel, and the request then stays as it was.
    if (chosen.isEmpty()) return std::nullopt;
    request.initialDir = QFileInfo(chosen).absolutePath();
    request.fileName = QFileInfo(chosen).fileName();
    return chosen;
  }
};

// Set by SetDialogs and never deleted here, so an installed object must outlive every use through
// Dialogs().
TDialogs* installed = nullptr;

}  // namespace

TDialogs& Dialogs() {
  static TModalDialogs modal;
  return installed != nullptr ? *installed : modal;
}

void SetDialogs(TDialogs* dialogs) {
  installed = dialogs;
}
