// The update cycle of the main window: the window-free cycle over the input
// tables, then the note, the profile caption and the drawing it asks for.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextEdit>

#include "app/settings/TEditStyleHookColor.h"
#include "app/window/Kontrolki.h"
#include "app/window/ListyKontrolne.h"
#include "app/window/TFormMain.h"
#include "app/window/TPanelRysunku.h"
#include "app/window/TPasekTekstowy.h"
#include "graphics/qt/PlotnoQt.h"

namespace travo {

namespace {

// Sets a flag for as long as it lives, however the block is left.
class TFlagaNaCzas {
 public:
  explicit TFlagaNaCzas(bool& flaga) : flaga_(flaga) { flaga_ = true; }
  ~TFlagaNaCzas() { flaga_ = false; }
  TFlagaNaCzas(const TFlagaNaCzas&) = delete;
  TFlagaNaCzas& operator=(const TFlagaNaCzas&) = delete;

 private:
  bool& flaga_;
};

}  // namespace

void TFormMain::Aktualizacja() {
  if (Cykl.BlokadaStartowa) return;
  // Any edit, and every other cause of a cycle, returns from a preview to the selection.
  if (!podgladTrwa_) podglad_ = -1;
  if (Cykl.TrwaAktualizacja) {
    // No second cycle inside this one; the request is kept and served as soon
    // as this one ends, so the window never rests on results of older input.
    aktualizacjaZalegla_ = true;
    return;
  }
  do {
    aktualizacjaZalegla_ = false;
    if (rysunekZalegly_) {
      rysunekZalegly_ = false;
      OdtworzRysunek();
    }
    JedenCykl();
  } while (aktualizacjaZalegla_ && !zakonczono_);
}

void TFormMain::JedenCykl() {
  Cykl.Strona = PageControl->currentIndex();
  Cykl.PelnaNota = CheckBoxPelnaNotaObliczeniowa->isChecked();
  Cykl.OpcjeObliczen.ObciazeniaZmienneNiezalezne = CheckBoxObciazeniaZmienneNiezalezne->isChecked();
  Cykl.SeparatorDziesietny = S(locale().decimalPoint());
  PrzepiszZaznaczeniaProfili();
  ZaznaczeniaPodgladu();
  for (QListWidget* l : {CheckListBoxModelWyswietlaneElementy, CheckListBoxObliczeniaWyswietlaneElementy,
                         CheckListBoxObliczeniaWyswietlaneOpisy, CheckListBoxSzynyMontazowe}) {
    zaznaczeniaList_[l] = Zaznaczenia(l);
  }
  ++liczbaCykli_;
  // The note and the caption text are emptied first: the profile search may
  // repaint the window before it ends.
  RichEditNotaObliczeniowa->clear();
  LabeledEditSzyna->clear();

  zegarCyklu_.start();
  const TWynikAktualizacji wynik = Cykl.Aktualizacja(Arkusze);
  if (wynik == TWynikAktualizacji::BrakProfili) {
    BrakProfili();
    return;
  }
  if (wynik == TWynikAktualizacji::Pominieta) return;
  // Showing the outcome belongs to the cycle: nothing it triggers may start another one.
  const TFlagaNaCzas trwa(Cykl.TrwaAktualizacja);
  PokazNote();
  PokazNapis();
  // A file the cycle could not write is said where the user looks for news too.
  if (!Cykl.BladZapisu.empty()) StatusBar->UstawTekst(QStringLiteral(" ") + Q(Cykl.BladZapisu));
  Rysuj(wynik);
  ZaplanujPorownanie();
}

void TFormMain::PrzepiszZaznaczeniaProfili() {
  // The search reads its own copy of the ticks, taken here, so a tick changed
  // while it runs cannot alter the list it walks.
  const std::vector<bool> z = Zaznaczenia(CheckListBoxSzynyMontazowe);
  if (z.size() != Cykl.ListaProfili.size()) return;
  for (size_t i = 0; i < z.size(); ++i) Cykl.ListaProfili[i].Zaznaczony = z[i];
}

void TFormMain::PokazNote() {
  QStringList wiersze;
  wiersze.reserve(static_cast<qsizetype>(Cykl.Nota.size()));
  for (const std::string& w : Cykl.Nota) wiersze << Q(w);
  RichEditNotaObliczeniowa->setPlainText(wiersze.join(QLatin1Char('\n')));
}

void TFormMain::PokazNapis() {
  const TNapisSzyny& n = Cykl.Napis;
  LabeledEditSzyna->setText(Q(n.Tekst));
  QFont f = LabeledEditSzyna->font();
  f.setBold(n.Styl == TStylNapisu::Pogrubiony);
  f.setStrikeOut(n.Styl == TStylNapisu::Przekreslony);
  LabeledEditSzyna->setFont(f);
  QColor kolor = Kolory.KolorSzynyNiezgodnej;
  if (n.Kolor == TKolorNapisu::Zgodny) kolor = Kolory.KolorSzynyZgodnej;
  if (n.Kolor == TKolorNapisu::Czesciowy) kolor = Kolory.KolorSzynyCzesciowo;
  hookSzyny_->UstawKolory(Kolory.TloSzyny, kolor);
  LabeledEditSzyna->setVisible(n.Widoczny);
}

TTekstyRysunku TFormMain::TekstyRysunku() const {
  TTekstyRysunku t;
  t.LabelDlugoscBelkiMniejsza100mm = S(LabelDlugoscBelkiMniejsza100mm->text());
  t.LabelDlugoscBelkiWieksza16m = S(LabelDlugoscBelkiWieksza16m->text());
  return t;
}

void TFormMain::Rysuj(TWynikAktualizacji wynik) {
  if (wynik == TWynikAktualizacji::Przerwana) return;
  const TZadanieRysunku zadanie = ZadanieRysunku(Cykl.Strona, wynik == TWynikAktualizacji::RysujWyniki,
                                                 Cykl.KomunikatDlugosci != TKomunikatDlugosci::Brak);
  if (zadanie == TZadanieRysunku::Brak || Image.isNull()) return;
  TDaneRysunku dane;
  dane.Model = &Cykl.AnalizaDanychArkuszy;
  dane.TabObl = &Cykl.Obliczenia.TabObl;
  dane.Profil = Cykl.ParametrySzyny;
  dane.MaxWysokoscProfilu = Baza.MaxWysokoscProfilu;
  dane.Separator = Cykl.SeparatorDziesietny;
  dane.Teksty = TekstyRysunku();
  dane.Listy.ElementyModelu = Zaznaczenia(CheckListBoxModelWyswietlaneElementy);
  dane.Listy.ElementyWynikow = Zaznaczenia(CheckListBoxObliczeniaWyswietlaneElementy);
  dane.Listy.OpisyWynikow = Zaznaczenia(CheckListBoxObliczeniaWyswietlaneOpisy);
  {
    TPlotnoQt plotno(Image);
    RysujStrone(ModulEkranowy, plotno, zadanie, dane);
  }
  PanelRysunek->PokazObraz(&Image);
}

void TFormMain::BrakProfili() {
  // Nothing runs any more and nothing is saved: the program ends here.
  zakonczono_ = true;
  Cykl.BlokadaStartowa = true;
  Komunikat(QString::fromUtf8(kKomunikatBrakProfili));
  QCoreApplication::exit(1);
}

}  // namespace travo
