#pragma once
// TFBrennic20: the program's main window. Its creation runs the start-up sequence
// (configuration, data set, background) and registers the info windows. Its menus choose another
// data set or end the program, open the race windows, collapse the background area, switch the
// sheets' pictures and pin the info windows. It alone creates and destroys the catalogues.

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

#include "UIniFile.h"
#include "ULanguage.h"
#include "catalogues/UHulSpec.h"
#include "info/UInfoView.h"
#include "info/UInfoWindows.h"
#include "widgets/UControls.h"
#include "widgets/UDialogs.h"

class QAction;
class QMenu;
class TFDesignLibrary;
class TFFichaBase;

// The three data-set warnings, kind 1 to 3; any other kind gives an empty text.
QString DataMessageText(int kind, const QString& dataDir = QString());

class TFBrennic20 : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(TFBrennic20)

 public:
  // programDir is the directory that holds the program file and, where it can be written,
  // brennic.ini; configDir is the user's configuration directory, which keeps brennic.ini
  // when the program's directory cannot be written (empty: none).
  explicit TFBrennic20(const QString& programDir, const QString& configDir = QString());
  ~TFBrennic20() override;

  void NewList1Click();
  // Salir; asks first where designs of this run could not be saved (ConfirmQuit).
  void Exit1Click();
  // True when the program may end: no design of this run is only in memory, or the player
  // exported them or chose to quit all the same; false when the player stays.
  bool ConfirmQuit();
  void Races1Click() { CheckMenu(); }
  void OpenRaceWindow(int race);
  void HideBackground1Click();
  void BitMaps1Click();
  // Opciones > Componentes compartidos: whether the sheets share their parts.
  void SharedParts1Click();
  // Opciones > Siempre encima: whether the program's windows stay above every other.
  void AlwaysOnTop1Click();
  void CheckMenu();
  // "Biblioteca de diseños...": the design library window, created on first use.
  void Library1Click();
  // "Acerca de Brennic 2.0...": the version, the license and where the program keeps its
  // files.
  void About1Click();
  // "Plan de construcción...": the build plan window, for the race of the active sheet.
  void Plan1Click();
  // The design library window while it is open, else null.
  TFDesignLibrary* DesignsWindow() const;
  void SwitchPictures(bool on);
  void ShowDataMessage(int kind);

  bool DataLoaded() const { return dataLoaded_; }
  const QString& ProgramDir() const { return programDir_; }
  // The brennic.ini in use, beside the program or in the user's configuration directory.
  QString IniFileName() const { return iniFile_ ? iniFile_->FileName() : QString(); }
  const QString& DataDir() const { return dataDir_; }
  int SavedHeight() const { return savedHeight_; }
  bool BackgroundHidden() const { return backgroundHidden_; }
  // Height of the client area below the menu bar.
  int ClientHeight() const;
  const TOpenFileRequest& OpenLists() const { return openLists_; }
  // The window of a race while it is open, else null.
  static TFFichaBase* RaceWindow(int race);
  // Info windows by kind: engine, beam, torpedo, fighter; created when first asked for.
  TFInfoTec* InfoWindow(TInfoKind kind) { return &infoWindows_.Window(kind); }

  // Menu items, named as the handlers refer to them.
  QMenu *File1, *Races1, *Options1, *See1, *Designs1, *Help1;
  QAction *NewList1, *Exit1, *HideBackground1, *Engines1, *Beams1, *Torpedoes1, *Fighters1,
      *BitMaps1, *SharedParts1, *AlwaysOnTop1, *Library1, *Import1, *Export1, *Plan1, *About1,
      *AboutQt1;
  QMenu* Language1;  // "Idioma": the interface's language
  QAction *LanguageAuto1, *LanguageSpanish1, *LanguageEnglish1;
  std::array<QAction*, kRaceCount> RaceItems;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The window's own close button asks as Salir does.
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateMenus();
  // Sets every text of the menus in the interface's language.
  void Retranslate();
  // The language brennic.ini keeps, and its check mark in "Idioma".
  TLanguageChoice LanguageChoice() const;
  // An on-or-off choice kept in brennic.ini (on when not kept); a write that fails throws.
  bool ReadOption(const QString& key) const;
  void WriteOption(const QString& key, bool on);
  void CheckLanguage();
  // Applies a language at once and keeps the choice in brennic.ini.
  void ChooseLanguage(TLanguageChoice choice);
  void FormCreate();
  void WriteFirstRun();
  void LoadBackground();
  void ReleaseData();
  void SetClientHeight(int height);
  void PinItemClick(QAction* item, TInfoKind kind);

  TImage* imagenFondo_ = nullptr;
  TOpenFileRequest openLists_;  // its title and filter are set with the menus' texts
  QPointer<TFDesignLibrary> designs_;
  TInfoWindows infoWindows_;

  bool dataLoaded_ = false;
  bool quitConfirmed_ = false;  // the player was asked already, and chose to quit
  bool backgroundHidden_ = false;
  int savedHeight_ = 0;
  std::unique_ptr<TIniFile> iniFile_;
  QString programDir_;
  QString configDir_;
  QString baseDir_;
  QString dataDir_;
};
