#pragma once
// Dialogs that answer at once and record what they were asked, installed for the
// lifetime of the object.

#include <QStringList>
#include <deque>
#include <optional>

#include "widgets/UDialogs.h"

class TFakeDialogs final : public TDialogs {
 public:
  TFakeDialogs() { SetDialogs(this); }
  ~TFakeDialogs() override { SetDialogs(nullptr); }

  void Warning(const QString& text) override { warnings << text; }
  void Notice(const QString& text) override { notices << text; }
  void Error(const QString& text) override { errors << text; }
  std::optional<QString> OpenFile(TOpenFileRequest& request) override {
    requests.push_back(request);
    if (answers.empty()) return std::nullopt;
    const bool confirmed = answers.front().has_value();
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    return confirmed ? std::optional<QString>(path) : std::nullopt;
  }

  std::optional<QString> AskText(const QString& title, const QString& prompt,
                                 const QString& proposed) override {
    asked << title + QStringLiteral(" | ") + prompt + QStringLiteral(" | ") + proposed;
    return Next(texts);
  }
  // A name box stays open while the answers are blank: each blank one is refused, and the
  // next answer is typed into the same box.
  std::optional<QString> AskName(const QString& title, const QString& prompt,
                                 const QString& proposed, const QString& blankWhy) override {
    asked << title + QStringLiteral(" | ") + prompt + QStringLiteral(" | ") + proposed;
    for (;;) {
      std::optional<QString> answer = Next(texts);
      if (!answer || !answer->trimmed().isEmpty()) return answer;
      blankRefusals << blankWhy;
    }
  }
  bool Question(const QString& title, const QString& text) override {
    questions << title + QStringLiteral(" | ") + text;
    if (replies.empty()) return false;
    const bool reply = replies.front();
    replies.pop_front();
    return reply;
  }
  void Information(const QString& title, const QString& text) override {
    informations << title + QStringLiteral(" | ") + text;
  }
  void Report(const QString& title, const QString& summary, const QString& list) override {
    reports << title + QStringLiteral(" | ") + summary + QStringLiteral(" | ") + list;
  }
  std::optional<QString> SaveFile(TOpenFileRequest& request) override {
    saveRequests.push_back(request);
    return Next(saveAnswers);
  }

  void AboutToolkit() override { ++aboutToolkit; }
  std::optional<QString> ChooseItem(const QString& title, const QString& prompt,
                                    const QStringList& items) override {
    itemChoices << title + QStringLiteral(" | ") + prompt + QStringLiteral(" | ") +
                       items.join(QStringLiteral(", "));
    return Next(itemAnswers);
  }
  int Choose(const QString& title, const QString& text, const QStringList& buttons) override {
    choices << title + QStringLiteral(" | ") + text + QStringLiteral(" | ") +
                   buttons.join(QStringLiteral(", "));
    if (chosen.empty()) return static_cast<int>(buttons.size()) - 1;
    const int button = chosen.front();
    chosen.pop_front();
    return button;
  }

  // The next answer of a queue: a text, or nothing for a cancel (also once it runs out).
  static std::optional<QString> Next(std::deque<std::optional<QString>>& queue) {
    if (queue.empty()) return std::nullopt;
    const bool confirmed = queue.front().has_value();
    const QString text = queue.front().value_or(QString());
    queue.pop_front();
    return confirmed ? std::optional<QString>(text) : std::nullopt;
  }

  QStringList warnings;
  QStringList notices;  // the program's own warning boxes
  QStringList errors;
  std::vector<TOpenFileRequest> requests;
  // What the next file dialogs answer: a path, or nothing for a cancel.
  std::deque<std::optional<QString>> answers;
  // Text boxes asked ("title | prompt | proposed") and what the next ones answer.
  QStringList asked;
  std::deque<std::optional<QString>> texts;
  QStringList blankRefusals;  // what a name box said when OK was pressed on a blank name
  // Questions asked ("title | text") and the next replies (No once they run out).
  QStringList questions;
  std::deque<bool> replies;
  QStringList informations;  // "title | text"
  QStringList reports;       // "title | summary | list"
  std::vector<TOpenFileRequest> saveRequests;
  std::deque<std::optional<QString>> saveAnswers;
  // Choices asked ("title | text | buttons") and the buttons the next ones press (the
  // last, the cancel, once they run out).
  QStringList choices;
  std::deque<int> chosen;
  // Item choices asked ("title | prompt | items") and the items the next ones answer.
  QStringList itemChoices;
  int aboutToolkit = 0;  // the toolkit's about boxes shown
  std::deque<std::optional<QString>> itemAnswers;
};
