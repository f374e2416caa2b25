#pragma once
// TFInfoEng: the current engine's cost and minerals.

#include "UTecInfo.h"

class TFInfoEng : public TFInfoTec {
 public:
  explicit TFInfoEng(QWidget* parent = nullptr);
  TLabel* Label1 = nullptr;

 protected:
  std::vector<TFieldLabel> FieldLabels() const override;
};
