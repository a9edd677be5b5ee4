// Turning the paragraphs and runs of a document into Qt text formats.
#include "windows/okna/DokumentQt.h"

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace travo {

namespace {

// Face used where a document names a font this system does not have.
constexpr const char* kFontZastepczy = "DejaVu Sans";

// Twips (1/1440 inch) to pixels of a 96 dpi screen, bounded so that absurd
// indents from a damaged file cannot push the text out of any window.
double Piksele(int twipy) {
  constexpr int kGranica = 1440 * 10;  // ten inches
  return std::clamp(twipy, -kGranica, kGranica) / 15.0;
}

Qt::Alignment Wyrownanie(TWyrownanie w) {
  switch (w) {
    case TWyrownanie::Srodek:
      return Qt::AlignHCenter;
    case TWyrownanie::DoPrawej:
      return Qt::AlignRight;
    case TWyrownanie::Wyjustowane:
      return Qt::AlignJustify;
    case TWyrownanie::DoLewej:
      break;
  }
  return Qt::AlignLeft;
}

QTextBlockFormat FormatAkapitu(const TStanAkapitu& a) {
  QTextBlockFormat f;
  f.setAlignment(Wyrownanie(a.Wyrownanie));
  f.setLeftMargin(std::max(0.0, Piksele(a.WciecieLewe)));
  f.setRightMargin(std::max(0.0, Piksele(a.WcieciePrawe)));
  f.setTextIndent(Piksele(a.WciecieAkapitu));
  f.setTopMargin(Piksele(a.OdstepPrzed));
  f.setBottomMargin(Piksele(a.OdstepPo));
  // A hanging first line (a bullet or a number before a tab) reaches the
  // paragraph's indent at its first tab, as word processors lay it out. Qt
  // measures tab stops from the start of the line, here the hanging indent.
  if (a.WciecieAkapitu < 0 && f.leftMargin() > 0) {
    const double wysuniecie = std::min(-f.textIndent(), f.leftMargin());
    f.setTabPositions({QTextOption::Tab(wysuniecie, QTextOption::LeftTab)});
  }
  return f;
}

QTextCharFormat FormatZnakow(const TDokumentRtf& d, const TStanZnakow& z) {
  QTextCharFormat f;
  const std::string font = d.NazwaFontu(z.Font);
  if (!font.empty()) f.setFontFamilies(QStringList{QString::fromStdString(font), kFontZastepczy});
  f.setFontPointSize(std::max(1.0, z.RozmiarPolpunkty / 2.0));
  if (const TKolorRtf* k = d.Kolor(z.Kolor)) f.setForeground(QColor(k->Czerwony, k->Zielony, k->Niebieski));
  f.setFontWeight(z.Pogrubienie ? QFont::Bold : QFont::Normal);
  f.setFontItalic(z.Kursywa);
  f.setFontUnderline(z.Podkreslenie);
  f.setFontStrikeOut(z.Przekreslenie);
  if (z.Indeks > 0) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  if (z.Indeks < 0) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  return f;
}

// A line break inside a paragraph is Qt's line separator; "\n" would start a block.
QString TekstFragmentu(const std::string& t) {
  QString s = QString::fromStdString(t);
  s.replace(u'\n', QChar::LineSeparator);
  return s;
}

}  // namespace

void WypelnijDokument(const TDokumentRtf& zrodlo, QTextDocument& cel) {
  cel.clear();
  QTextCursor kursor(&cel);
  kursor.beginEditBlock();
  bool pierwszy = true;
  for (const auto& akapit : zrodlo.Akapity) {
    const QTextBlockFormat format = FormatAkapitu(akapit.Akapit);
    // The reader reports no character state for an empty paragraph: it keeps
    // that of the text before it, so a blank line is as high as its neighbours.
    QTextCharFormat znakiBloku = kursor.charFormat();
    if (!akapit.Fragmenty.empty()) znakiBloku = FormatZnakow(zrodlo, akapit.Fragmenty.front().Znaki);
    if (pierwszy) {
      kursor.setBlockFormat(format);
      kursor.setBlockCharFormat(znakiBloku);
      pierwszy = false;
    } else {
      kursor.insertBlock(format, znakiBloku);
    }
    for (const auto& f : akapit.Fragmenty)
      kursor.insertText(TekstFragmentu(f.Tekst), FormatZnakow(zrodlo, f.Znaki));
  }
  kursor.endEditBlock();
}

}  // namespace travo
