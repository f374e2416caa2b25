#include "UDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {

// Texts keep CR LF line breaks as the program writes them; a label wants plain LF.
QString ForDisplay(const QString& text) {
  return QString(text).replace("\r\n", "\n");
}

// Runs a modal box above every window of the program. Sheets, hull tables and info
// windows stay on top of ordinary windows, so a box that did not would open under them.
// Its callers make the active window its owner, so the box stands over it and goes with it.
int RunModal(QDialog& dialog) {
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  dialog.setWindowModality(Qt::ApplicationModal);
  return dialog.exec();
}

// A message box owned by the active window; its buttons are added by the caller.
void Prepare(QMessageBox& box, QMessageBox::Icon icon, const QString& caption,
             const QString& text) {
  box.setIcon(icon);
  box.setWindowTitle(caption);
  box.setText(ForDisplay(text));
}

// The toolkit's own file dialog on every desktop: a desktop's native one can be kept
// neither above the program's windows nor in the program's language. The request keeps
// the directory and the name chosen for the next time.
std::optional<QString> RunFileDialog(TOpenFileRequest& request, QFileDialog::FileMode mode,
                                     QFileDialog::AcceptMode accept) {
  QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDir,
                     request.filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(mode);
  dialog.setAcceptMode(accept);
  dialog.selectFile(request.fileName);
  if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  const QString chosen = dialog.selectedFiles().constFirst();
  request.initialDir = QFileInfo(chosen).absolutePath();
  request.fileName = QFileInfo(chosen).fileName();
  return chosen;
}

// A one-line text box whose OK refuses a blank text: the box stays open and its prompt says
// why until the text changes.
class TNameDialog final : public QInputDialog {
 public:
  TNameDialog(QWidget* parent, QString prompt, QString blankWhy)
      : QInputDialog(parent), prompt_(std::move(prompt)), blankWhy_(std::move(blankWhy)) {
    setLabelText(prompt_);
    connect(this, &QInputDialog::textValueChanged, this, [this] { setLabelText(prompt_); });
  }
  void done(int result) override {
    if (result == QDialog::Accepted && textValue().trimmed().isEmpty()) {
      setLabelText(prompt_ + QLatin1Char('\n') + blankWhy_);
      return;
    }
    QInputDialog::done(result);
  }

 private:
  QString prompt_;
  QString blankWhy_;
};

class TModalDialogs final : public TDialogs {
 public:
  void Warning(const QString& text) override {
    QMessageBox box(QApplication::activeWindow());
    Prepare(box, QMessageBox::Warning, QStringLiteral("Warning"), text);
    // The caption and the button keep their English texts in any translation.
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    RunModal(box);
  }

  void Notice(const QString& text) override {
    QMessageBox box(QApplication::activeWindow());
    Prepare(box, QMessageBox::Warning, QCoreApplication::translate("TDialogs", "Aviso"), text);
    box.addButton(QCoreApplication::translate("TDialogs", "Aceptar"), QMessageBox::AcceptRole);
    RunModal(box);
  }

  void Error(const QString& text) override {
    QMessageBox box(QApplication::activeWindow());
    Prepare(box, QMessageBox::Critical, QApplication::applicationName(), text);
    box.setStandardButtons(QMessageBox::Ok);
    RunModal(box);
  }

  std::optional<QString> OpenFile(TOpenFileRequest& request) override {
    return RunFileDialog(request, QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
  }

  std::optional<QString> AskText(const QString& title, const QString& prompt,
                                 const QString& proposed) override {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposed);
    if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
  }

  std::optional<QString> AskName(const QString& title, const QString& prompt,
                                 const QString& proposed, const QString& blankWhy) override {
    TNameDialog dialog(QApplication::activeWindow(), prompt, ForDisplay(blankWhy));
    dialog.setWindowTitle(title);
    dialog.setTextValue(proposed);
    if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
  }

  bool Question(const QString& title, const QString& text) override {
    QMessageBox box(QApplication::activeWindow());
    Prepare(box, QMessageBox::Question, title, text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return RunModal(box) == QMessageBox::Yes;
  }

  void Information(const QString& title, const QString& text) override {
    QMessageBox box(QApplication::activeWindow());
    Prepare(box, QMessageBox::Information, title, text);
    box.setStandardButtons(QMessageBox::Ok);
    RunModal(box);
  }

  std::optional<QString> SaveFile(TOpenFileRequest& request) override {
    return RunFileDialog(request, QFileDialog::AnyFile, QFileDialog::AcceptSave);
  }

  void AboutToolkit() override { QMessageBox::aboutQt(QApplication::activeWindow()); }

  std::optional<QString> ChooseItem(const QString& title, const QString& prompt,
                                    const QStringList& items) override {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
  }

  int Choose(const QString& title, const QString& text, const QStringList& buttons) override {
    QMessageBox box(QApplication::activeWindow());
    Prepare(box, QMessageBox::Question, title, text);
    std::vector<QAbstractButton*> made;
    for (const QString& caption : buttons) {
      made.push_back(box.addButton(caption, QMessageBox::ActionRole));
    }
    if (made.empty()) return -1;
    box.setDefaultButton(static_cast<QPushButton*>(made.front()));
    box.setEscapeButton(made.back());
    RunModal(box);
    const auto pressed = std::find(made.begin(), made.end(), box.clickedButton());
    return pressed == made.end() ? static_cast<int>(made.size()) - 1
                                 : static_cast<int>(pressed - made.begin());
  }
};

TDialogs* installed = nullptr;

}  // namespace

TDialogs& Dialogs() {
  static TModalDialogs modal;
  return installed != nullptr ? *installed : modal;
}

void SetDialogs(TDialogs* dialogs) {
  installed = dialogs;
}
