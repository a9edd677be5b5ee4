// The canvas on a Qt raster image: QPainter on a QImage, lines aliased so that
// pixel positions are exact, text measured from the font actually used.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "graphics/Plotno.h"

namespace travo {

class TPlotnoQt final : public TPlotno {
 public:
  // Paints on `obraz` until the canvas is destroyed; the image must outlive it
  // and keep its size meanwhile. Font sizes in points become pixels at
  // `rozdzielczoscCzcionki` per inch (the screen's 96 also for printer-dot
  // images, so that printed text keeps its size relative to the dots).
  explicit TPlotnoQt(QImage& obraz, int rozdzielczoscCzcionki = 96);
  ~TPlotnoQt() override;
  TPlotnoQt(const TPlotnoQt&) = delete;
  TPlotnoQt& operator=(const TPlotnoQt&) = delete;

  int Szerokosc() const override { return obraz_.width(); }
  int Wysokosc() const override { return obraz_.height(); }

  void WypelnijProstokat(int x1, int y1, int x2, int y2) override;
  void Prostokat(int x1, int y1, int x2, int y2) override;
  void Elipsa(int x1, int y1, int x2, int y2) override;
  void Wielokat(const std::vector<TPunkt>& wierzcholki) override;
  void Tekst(int x, int y, const std::string& tekst) override;
  int SzerokoscTekstu(const std::string& tekst) override;
  int WysokoscTekstu(const std::string& tekst) override;

  // The Qt font that the current TCzcionka maps to.
  QFont CzcionkaQt();

  // Lets Qt draw every short line too (see TStempleLinii), for comparing pictures.
  bool TylkoQt = false;

 protected:
  void Odcinek(TPunkt od, TPunkt do_) override;
  void Luk(int xs, int ys, int r, double start, double rozpietosc) override;

 private:
  void UstawPioro(bool zPedzlem);
  // Lines along one pixel row or column that follow each other with the same
  // 2 px solid pen are drawn as one line (a result diagram makes thousands of
  // them, one per node, where nodes share a column): such a line covers the
  // rectangle of its end points widened by its square caps, so the run's
  // union is the same pixels. Every other drawing draws the pending run first.
  bool Scalany(TPunkt od, TPunkt do_) const;
  void WykreslZalegly();
  // Width and height of a text in the current font, measured once per font.
  QSize RozmiarTekstu(const QString& tekst);

  // What the painter was last given by UstawPioro: a diagram of thousands of
  // short lines then sets its pen once, not once per line.
  struct TUstawienia {
    TPioro Pioro;
    TKolor Pedzel;
    bool ZPedzlem = false;
    bool operator==(const TUstawienia&) const = default;
  };
  std::optional<TUstawienia> ustawienia_;
  struct TSeria {
    TPunkt od, do_;  // the extreme points of the run (od before do_ along its axis)
    TPunkt koniec;   // where its last line ended, the next one's start
  };
  std::optional<TSeria> zalegly_;

  QImage& obraz_;
  QPainter painter_;
  uchar* bity_ = nullptr;  // obraz_'s pixels as the painter draws on them
  int rozdzielczosc_;
  std::string nazwa_;  // last face asked for
  QString rodzina_;    // and the family that draws it
  // Measured texts of the font `czcionkaMiar_` (shaping a text is slow, and
  // the labels measure each text several times while they are placed).
  QFont czcionkaMiar_;
  QHash<QString, QSize> miary_;
  int wzniesienie_ = 0;  // ascent of that font
};

}  // namespace travo
