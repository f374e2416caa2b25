/*
 * Implements a layout that wraps its items into rows. Items are kept in one list in the order
 * added, and the layout owns them. Arrange does both measuring and placing: it walks the non-empty
 * items left to right and starts a new row when the next one would pass the right edge.
 * heightForWidth calls Arrange without placing, and setGeometry calls it to place the items.
 * sizeHint assumes every item on one row, and minimumSize assumes one item a row.
 */
#include "UFlowLayout.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

TFlowLayout::TFlowLayout(int spacing) {
  setSpacing(spacing);
  setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items: each takeAt(0) removes the first item until the list is empty and
// returns null.
TFlowLayout::~TFlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) {
  items_.append(item);
}

int TFlowLayout::count() const {
  return static_cast<int>(items_.size());
}

QLayoutItem* TFlowLayout::itemAt(int index) const {
  // QList::value gives null for an index out of range, which tells QLayout that iteration has
  // ended.
  return items_.value(index);
}

QLayoutItem* TFlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const {
  return {};
}

bool TFlowLayout::hasHeightForWidth() const {
  return true;
}

int TFlowLayout::heightForWidth(int width) const {
  return Arrange(QRect(0, 0, width, 0), false);
}

QSize TFlowLayout::sizeHint() const {
  // Every item on one row.
  QSize size;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    size = QSize(size.width() + hint.width() + (size.width() > 0 ? Gap() : 0),
                 std::max(size.height(), hint.height()));
  }
  const QMargins margins = contentsMargins();
  return size.grownBy(margins);
}

QSize TFlowLayout::minimumSize() const {
  // One item a row.
  QSize size;
  for (const QLayoutItem* item : items_) {
    if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
  }
  return size.grownBy(contentsMargins());
}

void TFlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int TFlowLayout::Gap() const {
  // A negative spacing means none was set, so the parent's style decides; with no parent the gap
  // is 6 pixels.
  if (spacing() >= 0) return spacing();
  const QWidget* parent = parentWidget();
  return parent != nullptr
             ? parent->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, parent)
             : 6;
}

int TFlowLayout::Arrange(const QRect& rect, bool place) const {
  const QRect room = rect.marginsRemoved(contentsMargins());
  const int gap = std::max(0, Gap());
  int x = room.x();
  int y = room.y();
  int rowHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    // The first item of a row never wraps, so an item wider than the room stands alone and
    // overflows. Example: room width 100 and gap 6, with widths 60 and 50: the second item would
    // start at 66 and end at 116, so it moves to the next row.
    if (x > room.x() && x + hint.width() > room.right() + 1) {  // wraps onto a new row
      x = room.x();
      y += rowHeight + gap;
      rowHeight = 0;
    }
    if (place) item->setGeometry(QRect(QPoint(x, y), hint));
    x += hint.width() + gap;
    rowHeight = std::max(rowHeight, hint.height());
  }
  // y already includes the top margin through room, so the height measured from rect's top adds
  // only the last row and the bottom margin.
  return y + rowHeight - rect.y() + contentsMargins().bottom();
}
