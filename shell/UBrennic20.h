#pragma once
// TFBrennic20: the program's main window. Its creation runs the start-up sequence
// (configuration, data set, background); its Archivo menu chooses another data set
// or ends the program. It alone creates and destroys the catalogues.

#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <memory>

#include "UDialogs.h"
#include "UIniFile.h"

class QAction;
class QMenu;

// The three data-set warnings, kind 1 to 3; any other kind gives an empty text.
QString DataMessageText(int kind, const QString& dataDir = QString());

class TFBrennic20 : public QMainWindow {
 public:
  // programDir is the directory that holds the program file and brennic.ini.
  explicit TFBrennic20(const QString& programDir);
  ~TFBrennic20() override;

  void NewList1Click();
  void Exit1Click();
  void CheckMenu();
  void ShowDataMessage(int kind);

  bool DataLoaded() const { return dataLoaded_; }
  const QString& ProgramDir() const { return programDir_; }
  const QString& DataDir() const { return dataDir_; }
  bool BitMapsChecked() const { return bitmapsOn_; }
  QAction* NewList1() const { return newList1_; }
  QAction* Exit1() const { return exit1_; }
  const TOpenFileRequest& OpenLists() const { return openLists_; }

 private:
  void CreateMenus();
  void FormCreate();
  void LoadBackground();
  bool LoadBackgroundPicture(const QString& fileName);
  void ReleaseData();

  QLabel* imagenFondo_ = nullptr;
  QMenu* file1_ = nullptr;
  QAction* newList1_ = nullptr;
  QAction* exit1_ = nullptr;
  TOpenFileRequest openLists_{QStringLiteral("Directories"), {}, {}, {}};

  bool dataLoaded_ = false;
  bool backgroundHidden_ = false;
  int savedHeight_ = 0;
  std::unique_ptr<TIniFile> iniFile_;
  QString programDir_;
  QString baseDir_;
  QString dataDir_;
  bool bitmapsOn_ = false;
};
