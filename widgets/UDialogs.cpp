#include "UDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "UOnTop.h"
#include "UWindowPlace.h"

namespace {

// Texts keep CR LF line breaks as the program writes them; a label wants plain LF.
QString ForDisplay(const QString& text) {
  return QString(text).replace("\r\n", "\n");
}

// Runs a modal box above every window of the program. Sheets, hull tables and info
// windows may stay on top of ordinary windows, and then a box that did not would open under
// them. Its callers make the active window its owner, so the box stands over it and goes
// with it.
int RunModal(QDialog& dialog) {
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, AlwaysOnTop());
  dialog.setWindowModality(Qt::ApplicationModal);
  // Sized before its window exists, as showing it would size it: under a window manager a
  // box sized only as it was shown was at times told the toolkit's default size of a child
  // (100x30) back after mapping, and laid its texts out cut inside its real frame.
  if (!dialog.testAttribute(Qt::WA_Resized)) dialog.adjustSize();
  return dialog.exec();
}

// A message box owned by the active window; its buttons are added by the caller.
void Prepare(QMessageBox& box, QMessageBox::Icon icon, const QString& caption,
             const QString& text) {
  box.setIcon(icon);
  box.setWindowTitle(caption);
  box.setText(ForDisplay(text));
}

// A text box wide enough to show its title and the text it proposes whole, within half the
// screen.
void FitTextBox(QInputDialog& dialog) {
  const QScreen* screen = dialog.screen();
  const int most = screen != nullptr ? screen->availableGeometry().width() / 2 : 640;
  // The frame, margins and cursor round a line's text.
  constexpr int kTextRoom = 24;
  const int title = TitleWidth(dialog.windowTitle());
  if (auto* line = dialog.findChild<QLineEdit*>()) {
    const int text = line->fontMetrics().horizontalAdvance(dialog.textValue()) + kTextRoom;
    line->setMinimumWidth(std::min(most, std::max(text, title)));
  } else if (auto* label = dialog.findChild<QLabel*>()) {
    label->setMinimumWidth(std::min(most, title));
  }
}

// Room the window manager's frame takes around a box, which is not known before it is shown.
constexpr int kFrameRoom = 64;
// The list of a report shows at least this many lines.
constexpr int kLeastListLines = 5;

// A report's box: an information icon, the summary, the list in a read-only scrolling area,
// one button "Aceptar". The list gets the room its lines want, as far as the screen that
// shows the box allows; the box is centred on that screen's free area.
void BuildReport(QDialog& box, const QString& title, const QString& summary, const QString& list) {
  box.setWindowTitle(title);
  auto* layout = new QGridLayout(&box);
  auto* icon = new QLabel(&box);
  const int iconSize = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
  icon->setPixmap(box.style()
                      ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, &box)
                      .pixmap(iconSize, iconSize));
  layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  auto* text = new QLabel(ForDisplay(summary), &box);
  text->setObjectName(QStringLiteral("Resumen"));
  text->setWordWrap(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(text, 0, 1);
  auto* buttons = new QDialogButtonBox(&box);
  QPushButton* ok = buttons->addButton(QCoreApplication::translate("TDialogs", "Aceptar"),
                                       QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  layout->addWidget(buttons, 2, 0, 1, 2);

  const QWidget* parent = box.parentWidget();
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  const QSize most(area.width() - kFrameRoom, area.height() - kFrameRoom);
  box.setMaximumSize(most);
  QSize wanted(0, 0);  // the list's whole size beyond what its least size shows
  if (!list.isEmpty()) {
    auto* lines = new QPlainTextEdit(&box);
    lines->setObjectName(QStringLiteral("Lista"));
    lines->setReadOnly(true);
    lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    lines->setPlainText(ForDisplay(list));
    const QFontMetrics metrics(lines->font());
    int widest = 0;
    for (const QString& line : ForDisplay(list).split(QLatin1Char('\n'))) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int chrome = 2 * lines->frameWidth() +
                       2 * static_cast<int>(lines->document()->documentMargin()) +
                       lines->verticalScrollBar()->sizeHint().width();
    const int least = std::min(lines->blockCount(), kLeastListLines) * metrics.lineSpacing();
    lines->setMinimumHeight(least + chrome);
    wanted = QSize(widest + chrome, lines->blockCount() * metrics.lineSpacing() - least);
    layout->addWidget(lines, 1, 1);
    layout->setRowStretch(1, 1);
  }
  text->setMinimumWidth(std::min(most.width() / 2, std::max(320, wanted.width())));
  box.adjustSize();
  const QSize size = (box.size() + QSize(0, wanted.height())).boundedTo(most);
  box.resize(size);
  box.move(area.x() + (area.width() - size.width()) / 2,
           area.y() + (area.height() - size.height() - kFrameRoom) / 2);
}

// The directory a file box opens in: the one chosen last while it is there, else the
// user's documents directory, else the home directory.
QString ProposedDirectory(const QString& chosenLast) {
  if (!chosenLast.isEmpty() && QDir(chosenLast).exists()) return chosenLast;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// The toolkit's own file dialog on every desktop: a desktop's native one can be kept
// neither above the program's windows nor in the program's language. The request keeps
// the directory and the name chosen for the next time; until one is chosen the dialog
// opens in the user's documents, never in the program's own directory.
std::optional<QString> RunFileDialog(TOpenFileRequest& request, QFileDialog::FileMode mode,
                                     QFileDialog::AcceptMode accept) {
  QFileDialog dialog(QApplication::activeWindow(), request.title,
                     ProposedDirectory(request.initialDir), request.filter);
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
    FitTextBox(dialog);
    if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
  }

  std::optional<QString> AskName(const QString& title, const QString& prompt,
                                 const QString& proposed, const QString& blankWhy) override {
    TNameDialog dialog(QApplication::activeWindow(), prompt, ForDisplay(blankWhy));
    dialog.setWindowTitle(title);
    dialog.setTextValue(proposed);
    FitTextBox(dialog);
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

  void Report(const QString& title, const QString& summary, const QString& list) override {
    QDialog box(QApplication::activeWindow());
    BuildReport(box, title, summary, list);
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
    FitTextBox(dialog);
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
