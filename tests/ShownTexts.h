#pragma once
// The texts a window shows, and which of them read as Spanish: for the checks that an
// interface in English leaves no Spanish caption anywhere, and that a change of language
// and back gives every text again. Every suite collects and judges texts with these two.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QWidget>

#include "widgets/UControls.h"

// The window's title, and of each of its widgets the caption, the tooltip and the name a
// screen reader speaks; the items of its lists; its menus and actions; the headers (with
// their tooltips) and cells of its tables. Windows of their own within it are left to
// themselves.
inline QStringList ShownTexts(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<const QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    if (widget->window() != &window) continue;
    texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
    if (const auto* label = qobject_cast<const TLabel*>(widget)) texts << label->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) texts << edit->placeholderText();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) texts << menu->title();
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
      for (int item = 0; item < box->count(); ++item) texts << box->itemText(item);
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        view != nullptr && view->model() != nullptr) {
      const QAbstractItemModel& model = *view->model();
      for (int column = 0; column < model.columnCount(); ++column) {
        texts << model.headerData(column, Qt::Horizontal).toString()
              << model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
      }
      for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.headerData(row, Qt::Vertical).toString();
        for (int column = 0; column < model.columnCount(); ++column) {
          const QModelIndex index = model.index(row, column);
          texts << index.data().toString() << index.data(Qt::ToolTipRole).toString();
        }
      }
    }
  }
  for (const QAction* action : window.findChildren<const QAction*>()) {
    const auto* owner = qobject_cast<const QWidget*>(action->parent());
    if (owner == nullptr || owner->window() == &window)
      texts << action->text() << action->toolTip();
  }
  texts.removeAll(QString());
  texts.removeDuplicates();
  return texts;
}

// Those of texts that read as Spanish: a word of the program's Spanish (none that its English
// also writes, as "Tec" or "MCs"), or a letter or mark that only Spanish writes.
inline QStringList SpanishAmong(const QStringList& texts) {
  static const QRegularExpression spanish(QStringLiteral(
      "[ñáéíóú¿¡«»]|\\b(Casco|Motores|Hangares|hangares|Lanzadores|Masa|Carga|Misiones|Campo|"
      "Minerales|Minas|Minfield|Torpedos|torpedos|Tubos|Imagen|imagen|[Dd]isponible|Previa|"
      "Cerrar|Siguiente|Archivo|Razas|razas|Todas|Opciones|Ayuda|Salir|Nueva|Lista|Ocultar|"
      "Mostrar|Fondo|Cazas|cazas|Idioma|Biblioteca|biblioteca|Importar|Exportar|Acerca|Abrir|"
      "Renombrar|Nota|Duplicar|Comparar|Planificar|Borrar|Buscar|Falta|falta|Quitar|Guardar|"
      "Copiar|Pegar|Tabla|Especial|Calienta|Nivel|Niveles|Raza|Aceptar|Cancelar|Aviso|Sin|Con|"
      "Total de|Coste|Cantidad|Nombre|Creado|Cambiado|Cuentas|Suministros|Pagables|Totales|"
      "Naves|Radio|Distinto|primero|encima|c/u|"
      "de|del|la|las|los|el|en|por|para|una?|sus?)\\b"));
  QStringList found;
  for (const QString& text : texts) {
    if (spanish.match(text).hasMatch()) found << text;
  }
  return found;
}
