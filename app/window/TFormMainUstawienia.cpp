// The main window's persisted choices and skins, and its input as a project.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <cmath>

#include "app/cycle/KomunikatyOdczytu.h"
#include "app/settings/Koszulki.h"
#include "app/settings/TEditStyleHookColor.h"
#include "app/settings/Ustawienia.h"
#include "app/window/HistoriaOkna.h"
#include "app/window/Kontrolki.h"
#include "app/window/ListyKontrolne.h"
#include "app/window/TFormMain.h"
#include "app/window/TPanelRysunku.h"
#include "app/window/TPasekTekstowy.h"
#include "app/window/TSiatkaArkusza.h"
#include "model/NotaModelu.h"

namespace travo {

namespace {

TKolor KolorRysunku(const QColor& k) {
  return {static_cast<std::uint8_t>(k.red()), static_cast<std::uint8_t>(k.green()),
          static_cast<std::uint8_t>(k.blue())};
}

// Date and time as the user's locale writes them briefly; midnight shows the date alone.
std::string TekstDaty(const QDateTime& czas, const QLocale& jezyk) {
  QString t = jezyk.toString(czas.date(), QLocale::ShortFormat);
  if (czas.time() != QTime(0, 0)) t += QLatin1Char(' ') + jezyk.toString(czas.time(), QLocale::LongFormat);
  return S(t);
}

// Every pixel of the colour `z` in the opaque picture becomes `na`.
void ZmienTlo(QImage& obraz, TKolor z, TKolor na) {
  if (obraz.format() != QImage::Format_RGB32 || z == na) return;
  const QRgb stary = qRgb(z.r, z.g, z.b), nowy = qRgb(na.r, na.g, na.b);
  for (int y = 0; y < obraz.height(); ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(obraz.scanLine(y));
    for (int x = 0; x < obraz.width(); ++x)
      if ((wiersz[x] | 0xFF000000u) == stary) wiersz[x] = nowy;
  }
}

}  // namespace

const std::string& TFormMain::AktywnaKoszulka() const {
  return koszulki_->AktywnaKoszulka();
}

void TFormMain::UstawKoszulke(const std::string& nazwa) {
  std::string blad;
  // The colours of the name apply even when no theme of that name exists.
  if (!koszulki_->UstawKoszulke(nazwa, Kolory, blad)) Komunikat(Q(blad));
  ZastosujKolory();
  // The picture's lines and the caption's pass colour belong to the skin:
  // draw them again now rather than at the next key.
  Aktualizacja();
}

void TFormMain::ZastosujKolory() {
  ModulEkranowy.KolorLinii = KolorRysunku(Kolory.KolorLinii);
  ModulEkranowy.KolorPodpor = KolorRysunku(Kolory.KolorPodpor);
  ImageLogoNaCiemnaKoszulke->setVisible(Kolory.LogoNaCiemnaKoszulke);
  ImageLogoNaJasnaKoszulke->setVisible(!Kolory.LogoNaCiemnaKoszulke);
  hookObiektu_->UstawKolory(Kolory.TloOpisow, Kolory.TekstOpisow);
  hookNoty_->UstawKolory(Kolory.TloOpisow, Kolory.TekstOpisow);
  hookDaty_->UstawKolory(Kolory.TloDaty, Kolory.TekstDaty);
  // The caption's text colour is the skin's until the next cycle colours it.
  hookSzyny_->UstawKolory(Kolory.TloSzyny, Kolory.TekstSzyny);
  // The drawing is made on the panel's colour. A picture that is not drawn
  // again (a page that keeps its last picture) takes the new colour as well.
  const TKolor tlo = KolorRysunku(Kolory.TloRysunku);
  ZmienTlo(Image, ModulEkranowy.KolorTla(), tlo);
  ModulEkranowy.UstawKolorTla(tlo);
  PanelRysunek->UstawTlo(Kolory.TloRysunku);
  for (TSiatkaArkusza* s : {StringGridPodpory, StringGridObciazenieSkupione, StringGridObciazenieRozlozone}) {
    s->UstawTloRodzaju(Kolory.TloSzyny);
  }
}

TStanUstawien TFormMain::StanUstawien() const {
  TStanUstawien s;
  s.Koszulka = AktywnaKoszulka();
  s.PelnaNotaObliczeniowa = CheckBoxPelnaNotaObliczeniowa->isChecked();
  s.DrukujWykresy = CheckBoxDrukujWykresy->isChecked();
  s.DrukujTabele = CheckBoxDrukujTabele->isChecked();
  s.Optymalizacja = CheckBoxOptymalizacja->isChecked();
  s.ObciazeniaZmienneNiezalezne = CheckBoxObciazeniaZmienneNiezalezne->isChecked();
  s.UgiecieDopuszczalne = GranicaUgieciaWZakresie(std::llround(Cykl.OpcjeObliczen.GranicaUgiecia));
  s.Profile = Cykl.ListaProfili;
  const std::vector<bool> z = Zaznaczenia(CheckListBoxSzynyMontazowe);
  for (size_t i = 0; i < z.size() && i < s.Profile.size(); ++i) s.Profile[i].Zaznaczony = z[i];
  s.ModelWyswietlaneElementy = Zaznaczenia(CheckListBoxModelWyswietlaneElementy);
  s.ObliczeniaWyswietlaneElementy = Zaznaczenia(CheckListBoxObliczeniaWyswietlaneElementy);
  s.ObliczeniaWyswietlaneOpisy = Zaznaczenia(CheckListBoxObliczeniaWyswietlaneOpisy);
  return s;
}

void TFormMain::UstawStanUstawien(const TStanUstawien& s) {
  UstawKoszulke(s.Koszulka);
  CheckBoxPelnaNotaObliczeniowa->setChecked(s.PelnaNotaObliczeniowa);
  CheckBoxDrukujWykresy->setChecked(s.DrukujWykresy);
  CheckBoxDrukujTabele->setChecked(s.DrukujTabele);
  CheckBoxOptymalizacja->setChecked(s.Optymalizacja);
  CheckBoxObciazeniaZmienneNiezalezne->setChecked(s.ObciazeniaZmienneNiezalezne);
  Cykl.OpcjeObliczen.GranicaUgiecia = GranicaUgieciaWZakresie(s.UgiecieDopuszczalne);
  std::vector<bool> profile;
  for (const TProfilNaLiscie& p : s.Profile) profile.push_back(p.Zaznaczony);
  UstawZaznaczenia(CheckListBoxSzynyMontazowe, profile);
  UstawZaznaczenia(CheckListBoxModelWyswietlaneElementy, s.ModelWyswietlaneElementy);
  UstawZaznaczenia(CheckListBoxObliczeniaWyswietlaneElementy, s.ObliczeniaWyswietlaneElementy);
  UstawZaznaczenia(CheckListBoxObliczeniaWyswietlaneOpisy, s.ObliczeniaWyswietlaneOpisy);
}

void TFormMain::WczytajUstawienia() {
  // The controls' current states are the defaults of missing values.
  TStanUstawien s = StanUstawien();
  TUwagiUstawien uwagi;
  travo::WczytajUstawienia(s, &uwagi);
  UstawStanUstawien(s);
  ustawieniaWczytane_ = true;
  // Values ignored are named, never shown: they may be megabytes long.
  const TZasobnikRoboczy& z = Cykl.Zasobnik ? *Cykl.Zasobnik : ZasobnikDomyslny();
  QStringList komunikaty;
  if (uwagi.ZaDuzyPlik) komunikaty << Q(z.Tekst("LabelUstawieniaZbytDuze"));
  for (const std::string& nazwa : uwagi.ZaDlugie)
    komunikaty << Q(z.Tekst("LabelUstawienieZbytDlugie") + " " + nazwa);
  if (!komunikaty.isEmpty())
    StatusBar->UstawTekst(QStringLiteral(" ") + komunikaty.join(QStringLiteral("; ")));
}

void TFormMain::ZapiszUstawienia() const {
  travo::ZapiszUstawienia(StanUstawien());
}

TProjekt TFormMain::Projekt() const {
  TProjekt p;
  p.Data = TekstDaty(DateTimePicker->dateTime(), locale());
  p.Autor = S(EditAutor->text());
  p.NazwaPodpory = S(EditNazwaPodpory->text());
  p.Arkusze = Arkusze;
  const QString obiekt = RichEditObiekt->toPlainText();
  if (!obiekt.isEmpty()) {
    for (const QString& w : obiekt.split(QLatin1Char('\n'))) p.Obiekt.push_back(S(w));
  }
  return p;
}

void TFormMain::UstawProjekt(const TProjekt& p) {
  EditAutor->setText(Q(p.Autor));
  EditNazwaPodpory->setText(Q(p.NazwaPodpory));
  Arkusze = p.Arkusze;
  for (TSiatkaArkusza* s : {StringGridDlugoscBelki, StringGridPodpory, StringGridObciazenieSkupione,
                            StringGridObciazenieRozlozone}) {
    s->Odswiez();
  }
  QStringList obiekt;
  for (const std::string& w : p.Obiekt) obiekt << Q(w);
  RichEditObiekt->setPlainText(obiekt.join(QLatin1Char('\n')));
  // A project replaced as a whole is where undoing stops.
  if (Historia) Historia->Wyczysc();
}

bool TFormMain::CzytajProjekt(const std::string& sciezka) {
  TProjekt p = Projekt();
  TUwagiOdczytu uwagi;
  if (!travo::CzytajProjekt(sciezka, PlikiProjektu, p, &uwagi)) return false;
  UstawProjekt(p);
  // Rows or lines the reading left out are said at once; the full note repeats them.
  Cykl.UwagiOdczytu = uwagi;
  const std::vector<std::string> komunikaty =
      KomunikatyOdczytu(uwagi, Cykl.Zasobnik ? *Cykl.Zasobnik : ZasobnikDomyslny());
  if (!komunikaty.empty()) {
    QStringList t;
    for (const std::string& k : komunikaty) t << Q(k);
    StatusBar->UstawTekst(QStringLiteral(" ") + t.join(QStringLiteral("; ")));
  }
  return true;
}

bool TFormMain::ZapiszProjekt(const std::string& sciezka) const {
  return travo::ZapiszProjekt(sciezka, PlikiProjektu, Projekt());
}

}  // namespace travo
