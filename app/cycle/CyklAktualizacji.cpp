// The update cycle as a sequence of named steps.
#include "app/cycle/CyklAktualizacji.h"

#include <exception>

#include "app/cycle/KomunikatyOdczytu.h"
#include "app/cycle/NotaWynikow.h"
#include "model/NotaModelu.h"

namespace travo {

namespace {

// Clears the busy flag however the cycle ends.
class TStraznikCyklu {
 public:
  explicit TStraznikCyklu(bool& flaga) : flaga_(flaga) { flaga_ = true; }
  ~TStraznikCyklu() { flaga_ = false; }
  TStraznikCyklu(const TStraznikCyklu&) = delete;
  TStraznikCyklu& operator=(const TStraznikCyklu&) = delete;

 private:
  bool& flaga_;
};

}  // namespace

TKomunikatDlugosci SprawdzDlugoscBelki(double L) {
  if (L >= kMinDlugoscBelki && L <= kMaxDlugoscBelki) return TKomunikatDlugosci::Brak;
  return L < kMinDlugoscBelki ? TKomunikatDlugosci::Mniejsza100mm : TKomunikatDlugosci::Wieksza16m;
}

TWynikAktualizacji TCyklAktualizacji::Aktualizacja(const TArkuszeWejsciowe& arkusze) {
  if (BlokadaStartowa || TrwaAktualizacja) return TWynikAktualizacji::Pominieta;
  TStraznikCyklu straznik(TrwaAktualizacja);
  try {
    return Kroki(arkusze);
  } catch (const std::exception&) {
    return TWynikAktualizacji::Przerwana;
  } catch (...) {  // an event handler run between two evaluations may throw anything
    return TWynikAktualizacji::Przerwana;
  }
}

TWynikAktualizacji TCyklAktualizacji::Kroki(const TArkuszeWejsciowe& arkusze) {
  Nota.clear();
  Napis.Tekst.clear();
  GeometriaPoprawna = false;
  KomunikatDlugosci = TKomunikatDlugosci::Brak;
  Wybor = TWynikWyboru{};
  Porownanie.clear();
  OcenyWyboru.clear();
  ocenyPorownania_.clear();
  porownanieMozliwe_ = false;
  BladZapisu.clear();
  Obliczenia.BladZapisuEcha.clear();

  if (ListaProfili.empty()) return TWynikAktualizacji::BrakProfili;

  // The summary lines use the catalogue only once the application's own exists.
  AnalizaDanychArkuszy.AnalizujArkusze(arkusze, PelnaNota, Nota, ListaProfili, Zasobnik);
  if (PelnaNota)
    for (std::string& w : KomunikatyOdczytu(UwagiOdczytu, Teksty())) Nota.push_back(std::move(w));
  Obliczenia.Wyniki.ZerujParametryBelki();
  Napis.Widoczny = false;

  if (Strona == kStronaModelu) return TWynikAktualizacji::RysujModel;  // the model page runs no analysis

  if (!SprawdzGeometrie()) {
    Nota.push_back(Teksty().Tekst("LabelNieprawidlowaGeometria"));
    return TWynikAktualizacji::BladGeometrii;
  }
  GeometriaPoprawna = true;
  Napis.Widoczny = true;
  WybierzSzyne();
  if (PokazBladZapisu()) return TWynikAktualizacji::Przerwana;
  if (Wybor.Znaleziony)
    PokazWybrana();
  else
    PokazBrak();
  // The two-case rule is the note as it has always been; the other rule says so.
  if (OpcjeObliczen.ObciazeniaZmienneNiezalezne)
    Nota.push_back(Teksty().Tekst("LabelObciazeniaZmienneNiezalezne"));
  porownanieMozliwe_ = true;
  if (PorownanieWidoczne) UzupelnijPorownanie();
  return TWynikAktualizacji::RysujWyniki;
}

bool TCyklAktualizacji::SprawdzGeometrie() {
  // The length is judged only for a usable support arrangement.
  if (!AnalizaDanychArkuszy.PodporyPoprawne()) return false;
  KomunikatDlugosci = SprawdzDlugoscBelki(AnalizaDanychArkuszy.DlugoscBelki);
  return KomunikatDlugosci == TKomunikatDlugosci::Brak;
}

void TCyklAktualizacji::WybierzSzyne() {
  Wybor = WybierzProfil(Obliczenia, AnalizaDanychArkuszy, ListaProfili, ParametrySzyny, BezOdswiezania,
                        PrzetworzZdarzenia, OpcjeObliczen, &OcenyWyboru);
  if (Wybor.NaprezeniaOk && Wybor.UgieciaOk)
    Napis.Kolor = TKolorNapisu::Zgodny;
  else if (Wybor.NaprezeniaOk)
    Napis.Kolor = TKolorNapisu::Czesciowy;
  else
    Napis.Kolor = TKolorNapisu::Niezgodny;
}

void TCyklAktualizacji::PokazWybrana() {
  Napis.Styl = TStylNapisu::Pogrubiony;
  Napis.Tekst = ParametrySzyny.NazwaProfila;
  // The weight shown is that of the whole length, not the lumped share the
  // analysis summed; both are set whether or not the note shows them.
  TWynikiOceny& w = Obliczenia.Wyniki;
  w.CiezarWlasciwyBelki = ParametrySzyny.Masa_N_m;
  w.CiezarCalkowityBelki = ParametrySzyny.Masa_N_m * AnalizaDanychArkuszy.DlugoscBelki / 1000;
  AnalizaDanychArkuszy.WysokoscSzyny = ParametrySzyny.H_m * 1000;
  DopiszWynikiProfilu(Nota, Obliczenia, ParametrySzyny, PelnaNota, Teksty(), SeparatorDziesietny,
                      OpcjeObliczen.GranicaUgiecia);
}

void TCyklAktualizacji::PokazBrak() {
  Napis.Styl = TStylNapisu::Przekreslony;
  const std::string& nazwa = ParametrySzyny.NazwaProfila;
  // With nothing ticked the last profile tried is only the dry run's: no name is shown.
  Napis.Tekst = Wybor.BrakZaznaczonych || nazwa.empty() ? std::string() : " " + nazwa + " ";
  DopiszBrakSzyny(Nota, Teksty());
}

bool TCyklAktualizacji::PokazBladZapisu() {
  if (Obliczenia.BladZapisuEcha.empty()) return false;
  BladZapisu = Teksty().Tekst("BladZapisuPliku") + " " + Obliczenia.BladZapisuEcha;
  Napis.Widoczny = false;
  Nota.push_back(BladZapisu);
  return true;
}

void TCyklAktualizacji::UzupelnijPorownanie() {
  if (!porownanieMozliwe_ || !Porownanie.empty()) return;
  const TOcenyWyboru& znane = ocenyPorownania_.empty() ? OcenyWyboru : ocenyPorownania_;
  Porownanie = PorownajProfile(AnalizaDanychArkuszy, ListaProfili, OpcjeObliczen, znane, obliczeniaPorownania_);
}

bool TCyklAktualizacji::KrokPorownania() {
  if (!porownanieMozliwe_ || !Porownanie.empty()) return false;
  if (ocenyPorownania_.empty()) {
    ocenyPorownania_ = OcenyWyboru;
    ocenyPorownania_.resize(ListaProfili.size());
  }
  for (std::size_t i = 0; i < ListaProfili.size(); ++i) {
    if (!ListaProfili[i].Zaznaczony || ocenyPorownania_[i]) continue;
    ocenyPorownania_[i] =
        OcenProfilWynik(obliczeniaPorownania_, AnalizaDanychArkuszy, ListaProfili[i].Profil, OpcjeObliczen);
    return true;
  }
  UzupelnijPorownanie();
  return false;
}

void TCyklAktualizacji::ZwolnijAnalizyPomocnicze() {
  Obliczenia.ZwolnijPrzesiewanie();
  obliczeniaPorownania_ = TObliczenia{};
}

const TZasobnikRoboczy& TCyklAktualizacji::Teksty() const {
  return Zasobnik ? *Zasobnik : ZasobnikDomyslny();
}

}  // namespace travo
