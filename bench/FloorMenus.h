#pragma once
// The program's menu tree as a plain Qt program builds it, for the toolkit's floors: four
// menus, the races' items checkable with their shortcuts, the pin items, the designs'.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "sheet/URaceTable.h"

inline void AddFloorMenus(QMenuBar& bar) {
  QMenu* file = bar.addMenu(QStringLiteral("&Archivo"));
  file->addAction(QStringLiteral("&Nueva Lista"));
  file->addSeparator();
  file->addAction(QStringLiteral("&Salir"));
  QMenu* races = bar.addMenu(QStringLiteral("&Razas"));
  for (int race = 0; race < kRaceCount; ++race) {
    QAction* item = races->addAction(QString::fromLatin1(kRaceTable[race].menuCaption));
    item->setCheckable(true);
    item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_F1 + race)));
    item->setShortcutContext(Qt::ApplicationShortcut);
  }
  QMenu* options = bar.addMenu(QStringLiteral("&Opciones"));
  options->addAction(QStringLiteral("Ocultar Fondo"));
  QMenu* see = options->addMenu(QStringLiteral("Ver..."));
  for (const char* caption : {"&Motores", "&Cañones", "&Torpedos", "&Cazas"}) {
    see->addAction(QString::fromUtf8(caption))->setCheckable(true);
  }
  options->addSeparator();
  options->addAction(QStringLiteral("&BitMaps"))->setCheckable(true);
  QMenu* designs = bar.addMenu(QStringLiteral("&Diseños"));
  QAction* library = designs->addAction(QStringLiteral("Biblioteca de diseños..."));
  library->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  library->setShortcutContext(Qt::ApplicationShortcut);
  designs->addAction(QStringLiteral("Importar diseños..."));
  designs->addAction(QStringLiteral("Exportar diseños..."));
}
