/*
 * An info panel on TFInfoTec whose labels are public pointers, null until set, and whose
 * FieldLabels override gives the base class its list of TFieldLabel entries.
 */
#pragma once
// TFInfoTorps: the current torpedo system: one torpedo beside one launcher.

#include "UTecInfo.h"

class TFInfoTorps : public TFInfoTec {
 public:
  explicit TFInfoTorps(QWidget* parent = nullptr);
  TLabel *Label7 = nullptr, *Label8 = nullptr, *LMasaT = nullptr, *LMolT = nullptr,
         *LTriT = nullptr, *LDurT = nullptr, *LCosteT = nullptr, *Label11 = nullptr,
         *LKill = nullptr, *Label14 = nullptr, *LExplo = nullptr, *LMass = nullptr,
         *Label1 = nullptr, *Label5 = nullptr;

 protected:
  std::vector<TFieldLabel> FieldLabels() const override;
};
