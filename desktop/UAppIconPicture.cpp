/*
 * Paints the application icon into a transparent square image of any size. It shows a rounded
 * night-blue tile with stars, a ringed planet at the upper right, and a tilted ship pointing
 * towards the planet with a cockpit and an engine glow. Every part is drawn in one 256-unit frame
 * after a single scale, so the picture is the same at every size and only its resolution changes.
 * The tile goes first, and the ship last so that its nose lies over the planet where they meet.
 */
#include "UAppIconPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace {

// Everything is drawn on a 256-unit square and scaled to the size asked for.
constexpr double kUnits = 256.0;

void DrawTile(QPainter& painter) {
  QLinearGradient ground(0, 16, 0, 240);
  ground.setColorAt(0, QColor(0x0b, 0x16, 0x33));
  ground.setColorAt(1, QColor(0x1e, 0x3c, 0x74));
  // The 4-unit pen outlines the tile. It is cleared before the stars so they are drawn without
  // outlines.
  painter.setPen(QPen(QColor(0x8f, 0xb4, 0xe8), 4));
  painter.setBrush(ground);
  // The 14-unit inset on each side leaves room for the outline and a margin inside the 256-unit
  // square.
  painter.drawRoundedRect(QRectF(14, 14, 228, 228), 44, 44);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xe8, 0xf0, 0xff));
  const QPointF stars[] = {{52, 60}, {88, 38}, {66, 118}, {206, 184}, {128, 56}, {220, 214}};
  for (const QPointF& star : stars) painter.drawEllipse(star, 2.6, 2.6);
}

void DrawPlanet(QPainter& painter) {
  const QPointF centre(172, 86);
  // The gradient's centre sits up and left of the body, so the planet looks lit from that side.
  QRadialGradient body(centre + QPointF(-14, -14), 56);
  body.setColorAt(0, QColor(0xff, 0xc2, 0x6e));
  body.setColorAt(1, QColor(0x9a, 0x3d, 0x12));
  painter.setPen(Qt::NoPen);
  painter.setBrush(body);
  painter.drawEllipse(centre, 40, 40);
  // save and restore keep this translate and rotate from reaching the ship.
  painter.save();
  painter.translate(centre);
  painter.rotate(-20);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0xf4, 0xe3, 0xc0), 6));
  // An unfilled 64 by 16 ellipse, turned -20 degrees about the planet's centre, makes a ring that
  // crosses the body.
  painter.drawEllipse(QPointF(0, 0), 64, 16);
  painter.restore();
}

void DrawShip(QPainter& painter) {
  painter.save();
  // The move and the 40-degree turn apply to every coordinate below, so the hull is written
  // pointing straight up with its nose at (0,-84).
  painter.translate(104, 154);
  painter.rotate(40);
  const QPolygonF hull({{0, -84},
                        {20, -24},
                        {64, 36},
                        {24, 30},
                        {16, 56},
                        {-16, 56},
                        {-24, 30},
                        {-64, 36},
                        {-20, -24}});
  QLinearGradient steel(-64, 0, 64, 0);
  steel.setColorAt(0, QColor(0x9d, 0xab, 0xbd));
  steel.setColorAt(0.5, QColor(0xf2, 0xf6, 0xfa));
  steel.setColorAt(1, QColor(0x6f, 0x7d, 0x90));
  painter.setPen(QPen(QColor(0x24, 0x2c, 0x3a), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(steel);
  painter.drawPolygon(hull);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x3c, 0xc8, 0xf0));
  painter.drawEllipse(QPointF(0, -26), 8, 16);
  QRadialGradient flame(0, 70, 22);
  flame.setColorAt(0, QColor(0xff, 0xf2, 0xa8));
  // The glow fades to fully transparent at its rim, around the hull's tail at y 56 to 70.
  flame.setColorAt(1, QColor(0xff, 0x6a, 0x00, 0));
  painter.setBrush(flame);
  painter.drawEllipse(QPointF(0, 70), 22, 22);
  painter.restore();
}

}  // namespace

QImage DrawAppIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // Cleared first, so the corners outside the rounded tile stay transparent.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // For example, size 32 scales by 0.125, so the 228-unit tile becomes 28.5 pixels wide.
  painter.scale(size / kUnits, size / kUnits);
  DrawTile(painter);
  DrawPlanet(painter);
  DrawShip(painter);
  // Painting ends before the image is returned.
  painter.end();
  return image;
}
