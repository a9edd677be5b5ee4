// The drawing area: shows the picture of the last drawing with its purple key
// colour transparent, so the panel's own background shows through.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace travo {

// The key colour #800080 that the drawings leave wherever nothing is drawn.
inline constexpr QRgb kKolorKlucza = 0xFF800080;

// The picture with every pixel of the key colour made fully transparent.
QImage PrzezroczystyKolorKlucza(const QImage& obraz, QRgb klucz = kKolorKlucza);
// The same into `wynik`, reusing its memory when it has the picture's size.
void PrzezroczystyKolorKlucza(const QImage& obraz, QImage& wynik, QRgb klucz = kKolorKlucza);

class TPanelRysunku : public QWidget {
  Q_OBJECT

 public:
  explicit TPanelRysunku(QWidget* rodzic = nullptr);

  // Presents a drawing (top-left aligned, at its own size).
  void PokazObraz(const QImage& obraz);
  // What the panel shows over its background: the drawing with the key colour transparent.
  const QImage& Widok() const { return widok_; }

  void UstawTlo(const QColor& tlo);
  const QColor& Tlo() const { return tlo_; }

 signals:
  void ZmienionoRozmiar();

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
  void resizeEvent(QResizeEvent* zdarzenie) override;

 private:
  QImage widok_;
  QColor tlo_;
};

}  // namespace travo
