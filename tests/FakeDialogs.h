#pragma once
// Dialogs that answer at once and record what they were asked, installed for the
// lifetime of the object.

#include <QStringList>
#include <deque>
#include <optional>

#include "shell/UDialogs.h"

class TFakeDialogs final : public TDialogs {
 public:
  TFakeDialogs() { SetDialogs(this); }
  ~TFakeDialogs() override { SetDialogs(nullptr); }

  void Warning(const QString& text) override { warnings << text; }
  void Error(const QString& text) override { errors << text; }
  std::optional<QString> OpenFile(TOpenFileRequest& request) override {
    requests.push_back(request);
    if (answers.empty()) return std::nullopt;
    const bool confirmed = answers.front().has_value();
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    return confirmed ? std::optional<QString>(path) : std::nullopt;
  }

  QStringList warnings;
  QStringList errors;
  std::vector<TOpenFileRequest> requests;
  // What the next file dialogs answer: a path, or nothing for a cancel.
  std::deque<std::optional<QString>> answers;
};
