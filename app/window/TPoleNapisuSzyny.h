// The large profile caption of the main window: an edit that paints its text
// with a thin outline wherever the text colour is too close to the background
// (the yellow of a partial pass on the light skins), so it reads on every skin.
#pragma once

#include <QColor>
#include <QLineEdit>

namespace travo {

// Contrast ratio of two colours from their relative luminance (1 … 21); text
// below 3 against its background is hard to read.
double KontrastKolorow(const QColor& a, const QColor& b);

// Deliberately without Q_OBJECT: the class name the skins' style sheets and
// the colour hook select by stays "QLineEdit".
class TPoleNapisuSzyny : public QLineEdit {
 public:
  explicit TPoleNapisuSzyny(const QString& tekst, QWidget* rodzic = nullptr) : QLineEdit(tekst, rodzic) {}

  // The outline colour for the current text and background colours; invalid
  // when the text reads well without one.
  QColor KolorObrysu() const;

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
};

}  // namespace travo
