// An owner-drawn strip of one panel: white 10-point text on a solid colour.
// The window uses two: the text menu at the top and the hint line at the bottom.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QMouseEvent;

namespace travo {

class TPasekTekstowy : public QWidget {
  Q_OBJECT
  // The window translation finds status strips by this property.
  Q_PROPERTY(QString tekst READ Tekst WRITE UstawTekst)

 public:
  // `tlo`: the panel colour; the strip is 24 px high.
  explicit TPasekTekstowy(QColor tlo, QWidget* rodzic = nullptr);

  const QString& Tekst() const { return tekst_; }
  void UstawTekst(const QString& tekst);
  const QColor& KolorTla() const { return tlo_; }

  // The font the text is painted with: the window's face at 10 points,
  // regular. The menu hit test measures with it.
  QFont CzcionkaPaska() const;
  // The panel's rectangle in strip coordinates; its text starts at the top-left corner.
  QRect ProstokatPanelu() const;
  static constexpr int kRamka = 3;  // px between the strip's edge and its panel

 signals:
  // Any mouse button pressed on the strip.
  void Nacisnieto(QMouseEvent* zdarzenie);

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
  void mousePressEvent(QMouseEvent* zdarzenie) override;

 private:
  QColor tlo_;
  QString tekst_;
};

}  // namespace travo
