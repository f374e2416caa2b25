#pragma once
// Painting a picture into a window: stretched by the nearest pixel, only the part being
// repainted, with one colour left clear where the picture is shown transparently.

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>

class QPainter;

// The picture in a form PaintPicture draws as it is. Compact: an 8-bit picture keeps its
// bytes where it can; otherwise 32-bit screen pixels.
QImage ForPainting(QImage picture, bool compact);

// Paints the part within area of a picture shown at size shown from the painter's origin,
// stretched to it by the nearest pixel; its pixels of colour clear are left unpainted.
// A ForPainting picture is drawn as it is, any other converted first.
void PaintPicture(QPainter& painter, const QImage& picture, QSize shown, QRect area,
                  std::optional<QRgb> clear);
