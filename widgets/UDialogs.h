#pragma once
// The one seam every dialog of the program goes through: warning boxes, error boxes and
// the file-open dialog. The program uses the real modal dialogs; tests install a
// TDialogs that answers at once and records what was asked.

#include <QString>
#include <QStringList>
#include <optional>

// The file-open dialog's settings. The dialog writes the user's last choice back, so
// that the next run starts where the last one ended.
struct TOpenFileRequest {
  QString title;
  QString filter;
  QString initialDir;
  QString fileName;
};

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  // Modal warning box of the data set and its files: warning icon, caption "Warning", one
  // OK button, in any language.
  virtual void Warning(const QString& text) = 0;
  // Modal warning box of the program's own: warning icon, caption "Aviso", one button
  // "Aceptar" (translated: "Notice", "OK").
  virtual void Notice(const QString& text) = 0;
  // Modal box for an error that escaped an event handler.
  virtual void Error(const QString& text) = 0;
  // Modal file-open dialog: the chosen file's full path, or nothing when cancelled.
  virtual std::optional<QString> OpenFile(TOpenFileRequest& request) = 0;
  // Modal one-line text box with its title, prompt and proposed text: the text
  // confirmed, or nothing when cancelled.
  virtual std::optional<QString> AskText(const QString& title, const QString& prompt,
                                         const QString& proposed) = 0;
  // Modal one-line text box as AskText that takes no blank text: OK with the text empty or
  // blank keeps the box open and shows blankWhy in it. The text confirmed (never blank), or
  // nothing when cancelled.
  virtual std::optional<QString> AskName(const QString& title, const QString& prompt,
                                         const QString& proposed, const QString& blankWhy) = 0;
  // Modal question with Sí and No: true for Sí.
  virtual bool Question(const QString& title, const QString& text) = 0;
  // Modal information box with its title and one OK button.
  virtual void Information(const QString& title, const QString& text) = 0;
  // Modal information box of a report with its title and one OK button: the summary, and
  // under it the list (one item a line, none when empty) in a scrolling area, so that the
  // box stays inside the screen however long the list is.
  virtual void Report(const QString& title, const QString& summary, const QString& list) = 0;
  // Modal file-save dialog: the chosen path, or nothing when cancelled.
  virtual std::optional<QString> SaveFile(TOpenFileRequest& request) = 0;
  // The toolkit's own "about" box.
  virtual void AboutToolkit() = 0;
  // Modal choice of one of several items, with its title and prompt: the item chosen, or
  // nothing when cancelled.
  virtual std::optional<QString> ChooseItem(const QString& title, const QString& prompt,
                                            const QStringList& items) = 0;
  // Modal question with its own buttons, the last of them the one Escape presses: the
  // index of the button pressed.
  virtual int Choose(const QString& title, const QString& text, const QStringList& buttons) = 0;
};

// The dialogs in use: the installed ones, or the real modal dialogs.
TDialogs& Dialogs();
// Installs dialogs (nullptr restores the real ones). The caller keeps ownership.
void SetDialogs(TDialogs* dialogs);

// Runs a handler; an error escaping it is shown in an error box and the program goes on.
template <typename Handler>
void Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    Dialogs().Error(QString::fromStdString(error.what()));
  }
}
