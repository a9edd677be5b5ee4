// The drawing area: shows the window's drawing, made on the panel's own background colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace travo {

class TPanelRysunku : public QWidget {
  Q_OBJECT

 public:
  explicit TPanelRysunku(QWidget* rodzic = nullptr);

  // Shows the image at `obraz` (top-left aligned, at its own size) from now
  // on, as it is at each repaint; null shows nothing. The window draws into
  // it only between repaints and keeps it until it shows another. Showing
  // the drawing itself spares copying a screenful at every key press; a
  // shared copy would even make the next drawing copy the whole image before
  // drawing on it.
  void PokazObraz(const QImage* obraz);
  // The picture the panel shows; an empty image before the first.
  const QImage& Widok() const { return obraz_ != nullptr ? *obraz_ : pusty_; }

  // The panel's colour where the picture does not reach (while it is resized).
  void UstawTlo(const QColor& tlo);
  const QColor& Tlo() const { return tlo_; }

 signals:
  void ZmienionoRozmiar();

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
  void resizeEvent(QResizeEvent* zdarzenie) override;

 private:
  const QImage* obraz_ = nullptr;
  QImage pusty_;
  QColor tlo_;
};

}  // namespace travo
