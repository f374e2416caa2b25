#pragma once
// TFInfoTec: the base of the small info windows (engine, beam, torpedo, fighter): aqua
// text on maroon, always on top, the three mineral rows and the pin flag. An unpinned
// window hides as soon as another window of the program becomes active; closing one
// only hides it.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "info/UInfoView.h"
#include "widgets/UControls.h"

class TComponentSpecs;

class TFInfoTec : public QWidget, public TInfoView {
 public:
  explicit TFInfoTec(QWidget* parent = nullptr);

  void Ini(const TComponentSpecs& specs) override;
  void Show(bool activate) override;
  void Hide() override { hide(); }
  bool Pinned() const override { return pinned_; }
  void SetPinned(bool pinned) { pinned_ = pinned; }

  void FormDeactivate();

  TLabel *LCoste, *LDur, *LTri, *LMol, *Label2, *Label3, *Label4;

 protected:
  // One label of a window's design: where it stands and what it first reads. A caption's
  // text is a source text of the context "TFInfoTec", shown in the current language; a
  // figure's stands until the window fills it.
  enum TText : bool { kFigure = false, kCaption = true };
  struct TLabelPlace {
    TLabel** label;  // created when still null
    const char* name;
    int left, top, width;
    TJustify justify;
    TText kind;
    const char* text;
  };
  // One value label that Ini fills: field code and suffix.
  struct TFieldLabel {
    TLabel* label;
    int code;
    const char* suffix;
  };
  // One value label that shows a fixed figure with its suffix.
  struct TFigureLabel {
    TLabel* label;
    std::int64_t value;
    const char* suffix;
  };
  void ShowFigures(std::initializer_list<TFigureLabel> figures);
  void Lay(std::initializer_list<TLabelPlace> places);
  // Window place and size (client area) and design caption (a source text, null for none),
  // the title until the window is filled.
  void Frame(int left, int top, int width, int height, const char* caption);
  // The value labels Ini fills, in the order they are written.
  virtual std::vector<TFieldLabel> FieldLabels() const { return {}; }
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Sets the captions and, until the window is filled, the title in the current language.
  void Retranslate();
  // Widens the window beyond its design width where a text or its title would not show
  // whole in it.
  void FitWidth();
  static void ShowFigure(const TFigureLabel& figure);

  bool pinned_ = false;
  // The caption labels with their source texts, and the design caption of the title.
  std::vector<std::pair<TLabel*, const char*>> captions_;
  const char* caption_ = nullptr;
  int designWidth_ = 0;
  // The record the window shows (its name and fields) since it was last filled.
  std::string shownName_;
  std::vector<std::int16_t> shownFields_;
  QString fittedTitle_;  // the title titleWidth_ was measured for
  int titleWidth_ = 0;
  bool named_ = false;  // the title shows a component's name
  // The window that was active when this one was shown without activation, until this
  // one is activated or the pointer enters it.
  QPointer<QWidget> giveBack_;
};
