#pragma once
// TBiblioteca: the player's saved designs, kept in one JSON file (designs.json) with a
// format version. The file is read on first use and written whole and atomically after
// every change. A file that cannot be read is never overwritten: it is put aside under a
// dated name and the library starts empty; where nothing can be written, the designs of
// this run stay in memory. The player is told of either once, through the notice handler.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "UDiseno.h"

inline constexpr int kVersionDisenos = 1;

class TBiblioteca {
 public:
  explicit TBiblioteca(QString fileName);

  const QString& FileName() const { return fileName_; }
  // Every design, in the order saved; reads the file on first use.
  const std::vector<TDiseno>& Disenos();
  const TDiseno* Buscar(const QString& name);
  // Adds the design, or replaces the one of its name (which keeps its creation date).
  void Guardar(TDiseno design);
  // Adds several at once (one write); each name must be free.
  void Anadir(std::vector<TDiseno> designs);
  // False when the old name is missing or the new one taken.
  bool Renombrar(const QString& from, const QString& to);
  void Borrar(const QStringList& names);
  // The name itself when free, else the name with the first free number appended.
  QString NombreLibre(const QString& name);
  // Whether the file was read (the library is in use).
  bool Leida() const { return read_; }

  // Tells the player something once (where a damaged file went, that nothing can be
  // written); without a handler it is the catalogues' warning (a warning box).
  using TAviso = std::function<void(const QString&)>;
  void SetAviso(TAviso aviso) { aviso_ = std::move(aviso); }
  // For tests: runs between writing the new file and putting it in place.
  void SetAntesDeConfirmar(std::function<void()> hook) { beforeCommit_ = std::move(hook); }

 private:
  void Leer();
  void Escribir();
  void Avisar(const QString& text);
  void PonerAparte(const QString& why);
  void Indexar();

  QString fileName_;
  bool read_ = false;
  bool writable_ = true;    // false once the file on disk must not be replaced
  bool toldWrite_ = false;  // the player was told that nothing can be written
  std::vector<TDiseno> designs_;
  QHash<QString, std::size_t> byName_;
  TAviso aviso_;
  std::function<void()> beforeCommit_;
};

// The designs file's text for these designs, and the designs read back from one: false
// with the reason when the text is damaged, cut short or of a newer version.
QByteArray JsonDisenos(const std::vector<TDiseno>& designs);
bool LeerJsonDisenos(const QByteArray& json, std::vector<TDiseno>& designs, QString& why);

// The program's library, in the user's data directory; created on first use.
TBiblioteca& Biblioteca();
// Replaces the program's library with one kept in fileName (tests); empty restores the
// user's data directory on next use.
void UsarBiblioteca(const QString& fileName);
