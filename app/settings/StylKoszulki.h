// The style under the four themes: Fusion with check boxes that stay visible on dark bases.
#pragma once

#include <QProxyStyle>

namespace travo {

// Fusion outlines a check box in a shade of the window colour, which vanishes
// on the dark bases of the dark themes; this style adds an outline halfway
// between the text and the base colour, visible on light and dark bases alike.
class TStylKoszulki : public QProxyStyle {
 public:
  TStylKoszulki();
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace travo
