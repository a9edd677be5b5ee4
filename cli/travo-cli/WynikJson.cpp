// Writing the results of an update cycle as JSON, streamed: a 16 m beam's node
// table is some fifty thousand values.
#include "cli/travo-cli/WynikJson.h"

#include "cli/travo-cli/PorownanieJson.h"
#include "files/PisarzJson.h"

namespace travo::cli {

namespace {

// The profile's fields are written in sorted key order, like every object of this output.
void Profil(TPisarzJson& j, const TRekordBazyDanych& p) {
  j.Obiekt();
  j.Klucz("H_m").Liczba(p.H_m);
  j.Klucz("Masa_N_m").Liczba(p.Masa_N_m);
  j.Klucz("MaxNapr_kPa").Liczba(p.MaxNapr_kPa);
  j.Klucz("MomentJx_m4").Liczba(p.MomentJx_m4);
  j.Klucz("NazwaProfila").Napis(p.NazwaProfila);
  j.Klucz("Przekroj_m2").Liczba(p.Przekroj_m2);
  j.Klucz("WskaznikWx_m3").Liczba(p.WskaznikWx_m3);
  j.Koniec();
}

// Keys follow byte order, capitals before small letters, which is why "x_mm" comes last; x_mm is
// the record's index in TabObl, passed in by Wezly.
void Wezel(TPisarzJson& j, std::size_t x_mm, const TRekordWezlowy& r) {
  j.Obiekt();
  j.Klucz("DodatkowyPunktDlaPoprzecznej").Logiczna(r.DodatkowyPunktDlaPoprzecznej);
  j.Klucz("MaxMomentPodporowy").Liczba(r.MaxMomentPodporowy);
  j.Klucz("MaxReakcja").Liczba(r.MaxReakcja);
  j.Klucz("MaxUgieciePrzeslaWzgledne").Liczba(r.MaxUgieciePrzeslaWzgledne);
  j.Klucz("MinMomentPodporowy").Liczba(r.MinMomentPodporowy);
  j.Klucz("MinReakcja").Liczba(r.MinReakcja);
  j.Klucz("SkokPoprzecznejStale").Logiczna(r.SkokPoprzecznejStale);
  j.Klucz("SkokPoprzecznejZmienne").Logiczna(r.SkokPoprzecznejZmienne);
  j.Klucz("maxMomentL").Liczba(r.maxMomentL);
  j.Klucz("maxMomentP").Liczba(r.maxMomentP);
  j.Klucz("maxNaprezenie").Liczba(r.maxNaprezenie);
  j.Klucz("maxPoprzecznaL").Liczba(r.maxPoprzecznaL);
  j.Klucz("maxPoprzecznaP").Liczba(r.maxPoprzecznaP);
  j.Klucz("maxUgiecie").Liczba(r.maxUgiecie);
  j.Klucz("minMomentL").Liczba(r.minMomentL);
  j.Klucz("minMomentP").Liczba(r.minMomentP);
  j.Klucz("minNaprezenie").Liczba(r.minNaprezenie);
  j.Klucz("minPoprzecznaL").Liczba(r.minPoprzecznaL);
  j.Klucz("minPoprzecznaP").Liczba(r.minPoprzecznaP);
  j.Klucz("minUgiecie").Liczba(r.minUgiecie);
  j.Klucz("nrWezel").Calkowita(r.nrWezel);
  j.Klucz("obciazenie").Logiczna(r.obciazenie);
  j.Klucz("odczyt").Logiczna(r.odczyt);
  j.Klucz("podpora").Logiczna(r.podpora);
  j.Klucz("silaStala").Liczba(r.silaStala);
  j.Klucz("silaZmienna").Liczba(r.silaZmienna);
  j.Klucz("utwierdzenie").Logiczna(r.utwierdzenie);
  // The size_t index is cast to long long for Calkowita.
  j.Klucz("x_mm").Calkowita(static_cast<long long>(x_mm));
  j.Koniec();
}

// Always writes an array, left empty when the geometry is not usable.
void Wezly(TPisarzJson& j, const TCyklAktualizacji& c) {
  j.Tablica();
  // A node table left from an earlier cycle is not this cycle's result.
  if (c.GeometriaPoprawna) {
    const TObliczenia_TabObl& t = c.Obliczenia.TabObl;
    // Positions holding no record, null pointers, are left out, so only nodes are listed and each
    // carries its own x_mm: a table with records at 0, 250 and 500 gives three objects with those
    // x_mm.
    for (std::size_t x = 0; x < t.size(); ++x)
      if (t[x] != nullptr) Wezel(j, x, *t[x]);
  }
  j.Koniec();
}

}  // namespace

std::string WynikJakoJson(const TCyklAktualizacji& c) {
  const TWynikiOceny& w = c.Obliczenia.Wyniki;
  std::string s;
  // An estimate of about 1600 bytes per node record plus 1024 for the rest, so the appends of a
  // long node table rarely reallocate; 16001 nodes reserve about 25.6 MB.
  s.reserve(1024 + 1600 * static_cast<std::size_t>(c.Obliczenia.LiczbaWezlowObl));
  // j writes into s, which is returned once the outer object is closed.
  TPisarzJson j(s);
  j.Obiekt();
  j.Klucz("CiezarCalkowityBelki").Liczba(w.CiezarCalkowityBelki);
  j.Klucz("DlugoscBelki").Liczba(c.AnalizaDanychArkuszy.DlugoscBelki);
  j.Klucz("EkstremalneUgiecie").Liczba(w.EkstremalneUgiecie);
  j.Klucz("GeometriaPoprawna").Logiczna(c.GeometriaPoprawna);
  j.Klucz("GranicaUgiecia").Liczba(c.OpcjeObliczen.GranicaUgiecia);
  j.Klucz("LiczbaWezlowObl").Calkowita(c.Obliczenia.LiczbaWezlowObl);
  j.Klucz("MaxNaprezenieObl").Liczba(w.MaxNaprezenieObl);
  j.Klucz("MinUgiecieWzgledne").Liczba(w.MinUgiecieWzgledne);
  j.Klucz("NaprezeniaOk").Logiczna(c.Wybor.NaprezeniaOk);
  j.Klucz("ObciazeniaZmienneNiezalezne").Logiczna(c.OpcjeObliczen.ObciazeniaZmienneNiezalezne);
  // A nested value is written straight after its key: ParametrySzyny as the profile last
  // evaluated, Porownanie by PorownanieJakoJson.
  j.Klucz("ParametrySzyny");
  Profil(j, c.ParametrySzyny);
  j.Klucz("Porownanie");
  PorownanieJakoJson(j, c.Porownanie);
  j.Klucz("SumaObciazenStalych").Liczba(w.SumaObciazenStalych);
  j.Klucz("SumaObciazenZmiennych").Liczba(w.SumaObciazenZmiennych);
  j.Klucz("TabObl");
  Wezly(j, c);
  j.Klucz("UgieciaOk").Logiczna(c.Wybor.UgieciaOk);
  j.Klucz("Znaleziono").Logiczna(c.Wybor.Znaleziony);
  j.Koniec();
  return s;
}

}  // namespace travo::cli
