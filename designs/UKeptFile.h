#pragma once
// What the files kept beside the designs share: reading one whole, writing one whole and
// atomically, and the dated name a damaged one is set aside under. Qt Core only.

#include <QByteArray>
#include <QString>
#include <functional>

// Whether the file could be read; a read that fails is no damage of the file.
enum class TFileRead { Missing, Failed, Read };
TFileRead ReadKeptFile(const QString& fileName, QByteArray& bytes);

// Writes the bytes in place of the file, making its directory; the file is replaced only
// once every byte is written. beforeCommit (tests) runs between writing and replacing.
bool WriteKeptFile(const QString& fileName, const QByteArray& bytes,
                   const std::function<void()>& beforeCommit = {});

// A name beside the file that no file has: its base name, the date and time, a number from
// 2 when taken, its suffix ("designs-20260102-030405.json").
QString AsideName(const QString& fileName);

// A path as the player's system writes it.
QString NativePath(const QString& path);
