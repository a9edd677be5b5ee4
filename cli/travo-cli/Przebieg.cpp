// Preparing and running the update cycle for travo-cli.
#include "cli/travo-cli/Przebieg.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "app/cycle/KomunikatyOdczytu.h"
#include "files/TRekordBazyDanych.h"
#include "model/NotaModelu.h"

namespace travo::cli {

namespace {

bool CzytajKatalog(const TOpcjeCli& opcje, TIObaza& baza, QString& blad) {
  baza.SciezkaBazyProfili = opcje.Katalog.toStdString();
  if (!baza.CzytajBazeProfili()) {
    blad = QStringLiteral("cannot read the profiles catalogue '%1'").arg(opcje.Katalog);
    return false;
  }
  if (!baza.PrzeliczBazeProfili()) {
    blad = QStringLiteral("the profiles catalogue '%1' holds no usable profile").arg(opcje.Katalog);
    return false;
  }
  return true;
}

// Every profile ticked, or exactly the named ones.
bool ZaznaczProfile(const QStringList& nazwy, TListaProfili& lista, QString& blad) {
  for (TProfilNaLiscie& p : lista) p.Zaznaczony = nazwy.isEmpty();
  for (const QString& nazwa : nazwy) {
    const std::string n = nazwa.toStdString();
    bool jest = false;
    for (TProfilNaLiscie& p : lista) {
      if (p.Profil.NazwaProfila != n) continue;
      p.Zaznaczony = true;
      jest = true;
    }
    if (!jest) {
      blad = QStringLiteral("unknown profile '%1': not in the catalogue").arg(nazwa);
      return false;
    }
  }
  return true;
}

}  // namespace

bool PrzygotujProfile(const TOpcjeCli& opcje, TIObaza& baza, TListaProfili& lista, QString& blad) {
  if (!CzytajKatalog(opcje, baza, blad)) return false;
  lista = UtworzListeProfili(baza.TabProfili);
  return ZaznaczProfile(opcje.Profile, lista, blad);
}

TOpcjeObliczen OpcjeObliczen(const TOpcjeCli& opcje) {
  TOpcjeObliczen o;
  o.ObciazeniaZmienneNiezalezne = opcje.ObciazeniaZmienneNiezalezne;
  o.GranicaUgiecia = opcje.GranicaUgiecia;
  return o;
}

std::unique_ptr<TPrzebieg> UruchomCykl(const TOpcjeCli& opcje, QString& blad) {
  auto p = std::make_unique<TPrzebieg>();
  TListaProfili lista;
  if (!PrzygotujProfile(opcje, p->Baza, lista, blad)) return nullptr;
  if (!opcje.Jezyk.isEmpty() && !p->Jezyk.Wczytaj(opcje.Jezyk, QCoreApplication::applicationDirPath(), blad))
    return nullptr;

  const TPlikiProjektu pliki = TPlikiProjektu::Ustal(QCoreApplication::applicationDirPath().toStdString());
  TCyklAktualizacji& c = p->Cykl;
  if (opcje.Projekt.isEmpty() ||
      !CzytajProjekt(opcje.Projekt.toStdString(), pliki, p->Projekt, &c.UwagiOdczytu)) {
    blad = QStringLiteral("cannot read the project file '%1' (missing, unreadable or not a TRAVO project)")
               .arg(opcje.Projekt);
    return nullptr;
  }
  // What the reading left out is said, but does not stop the run: the results are those of the rows kept.
  // It is said in the chosen language, as the note is.
  c.Zasobnik = &p->Jezyk.Zasobnik();
  for (const std::string& w : KomunikatyOdczytu(c.UwagiOdczytu, *c.Zasobnik))
    QTextStream(stderr) << "travo-cli: warning: " << QString::fromStdString(w) << Qt::endl;

  c.ListaProfili = std::move(lista);
  c.Strona = opcje.Strona;
  c.PelnaNota = opcje.PelnaNota;
  c.OpcjeObliczen = OpcjeObliczen(opcje);
  c.SeparatorDziesietny = opcje.Separator.toStdString();
  c.Obliczenia.EchoObliczen = opcje.Echo;
  c.BlokadaStartowa = false;

  p->Wynik = c.Aktualizacja(p->Projekt.Arkusze);
  switch (p->Wynik) {
    case TWynikAktualizacji::BrakProfili:
      blad = QString::fromUtf8(kKomunikatBrakProfili);
      return nullptr;
    case TWynikAktualizacji::Przerwana:
      blad = c.BladZapisu.empty() ? QStringLiteral("the update cycle did not complete")
                                  : QString::fromStdString(c.BladZapisu);
      return nullptr;
    case TWynikAktualizacji::Pominieta:
      blad = QStringLiteral("the update cycle did not complete");
      return nullptr;
    default:
      return p;
  }
}

void Wypisz(const QByteArray& tekst) {
  std::fwrite(tekst.constData(), 1, static_cast<std::size_t>(tekst.size()), stdout);
}

}  // namespace travo::cli
