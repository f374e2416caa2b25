#pragma once
// The program's menu tree as a plain Qt program builds it, for the toolkit's floors: five
// menus, the races' items checkable with their shortcuts, the pin items, the options with
// the languages' exclusive group, the designs' items with their shortcuts, the help items.
// It follows the program's tree item for item, so that a floor charges the program only
// for its own work.

#include <QAction>
#include <QActionGroup>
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
  options->addAction(QStringLiteral("Ocultar &Fondo"));
  QMenu* see = options->addMenu(QStringLiteral("&Ver..."));
  for (const char* caption : {"&Motores", "&Cañones", "&Torpedos", "Ca&zas"}) {
    see->addAction(QString::fromUtf8(caption))->setCheckable(true);
  }
  options->addSeparator();
  options->addAction(QStringLiteral("&BitMaps"))->setCheckable(true);
  for (const char* caption : {"&Componentes compartidos", "&Siempre encima"}) {
    QAction* item = options->addAction(QString::fromUtf8(caption));
    item->setCheckable(true);
    item->setChecked(true);
  }
  QMenu* language = options->addMenu(QStringLiteral("&Idioma"));
  auto* languages = new QActionGroup(language);
  for (const char* caption : {"&Automático", "&Español", "E&nglish"}) {
    QAction* item = language->addAction(QString::fromUtf8(caption));
    item->setCheckable(true);
    languages->addAction(item);
  }
  QMenu* designs = bar.addMenu(QStringLiteral("&Diseños"));
  const struct {
    const char* caption;
    Qt::Key key;
  } designItems[] = {{"&Biblioteca de diseños...", Qt::Key_D},
                     {"&Plan de construcción...", Qt::Key_B},
                     {"&Importar diseños...", Qt::Key_unknown},
                     {"&Exportar diseños...", Qt::Key_unknown}};
  for (const auto& entry : designItems) {
    QAction* item = designs->addAction(QString::fromUtf8(entry.caption));
    if (entry.key == Qt::Key_unknown) continue;
    item->setShortcut(QKeySequence(Qt::CTRL | entry.key));
    item->setShortcutContext(Qt::ApplicationShortcut);
  }
  QMenu* help = bar.addMenu(QStringLiteral("A&yuda"));
  help->addAction(QStringLiteral("&Acerca de Brennic 2.0..."));
  help->addAction(QStringLiteral("Acerca de &Qt..."));
}
