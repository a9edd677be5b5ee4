// The canvas straight on a page's painter: a drawing of the report stays
// vector graphics in a PDF file, its labels real text, at the coordinates a
// printer-dot image of the same box would have.
#pragma once

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "graphics/Plotno.h"

namespace travo {

class TPlotnoWektorowe final : public TPlotno {
 public:
  // Paints into `pole` (device units of the painter, dots of the printer)
  // with the box's top-left corner as the canvas's origin, clipped to the
  // box, until the canvas is destroyed, which gives the painter back its
  // state. Font sizes in points become dots at `rozdzielczoscCzcionki` per
  // inch, as for a printer-dot image; texts are measured with the fonts of
  // the painter's device, so that a label's box fits the text as printed.
  TPlotnoWektorowe(QPainter& painter, const QRect& pole, int rozdzielczoscCzcionki = 96);
  ~TPlotnoWektorowe() override;
  TPlotnoWektorowe(const TPlotnoWektorowe&) = delete;
  TPlotnoWektorowe& operator=(const TPlotnoWektorowe&) = delete;

  int Szerokosc() const override { return szerokosc_; }
  int Wysokosc() const override { return wysokosc_; }

  void WypelnijProstokat(int x1, int y1, int x2, int y2) override;
  void Prostokat(int x1, int y1, int x2, int y2) override;
  void Elipsa(int x1, int y1, int x2, int y2) override;
  void Wielokat(const std::vector<TPunkt>& wierzcholki) override;
  void Tekst(int x, int y, const std::string& tekst) override;
  int SzerokoscTekstu(const std::string& tekst) override;
  int WysokoscTekstu(const std::string& tekst) override;

 protected:
  void Odcinek(TPunkt od, TPunkt do_) override;
  void Luk(int xs, int ys, int r, double start, double rozpietosc) override;

 private:
  bool Aktywne() const { return painter_.isActive(); }
  void UstawPioro(bool zPedzlem);
  int SzerokoscPiora() const { return Pioro.Szerokosc > 1 ? Pioro.Szerokosc : 1; }
  QFont CzcionkaQt();
  QSize RozmiarTekstu(const QString& tekst);

  // What the painter was last given by UstawPioro.
  struct TUstawienia {
    TPioro Pioro;
    TKolor Pedzel;
    bool ZPedzlem = false;
    bool operator==(const TUstawienia&) const = default;
  };
  std::optional<TUstawienia> ustawienia_;

  QPainter& painter_;
  int szerokosc_;
  int wysokosc_;
  int rozdzielczosc_;
  std::string nazwa_;  // last face asked for
  QString rodzina_;    // and the family that draws it
  QFont czcionkaMiar_;
  QHash<QString, QSize> miary_;
  int wzniesienie_ = 0;
};

}  // namespace travo
