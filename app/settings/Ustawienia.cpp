// Reading and writing the settings store through QSettings, value by value.
#include "app/settings/Ustawienia.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "analysis/OpcjeObliczen.h"

namespace travo {

namespace {

constexpr const char* kSekcja = "Konfiguracja";

// The values of a store that could be opened; an unreadable store reads as empty,
// so every default applies.
class TCzytnik {
 public:
  explicit TCzytnik(QSettings& magazyn, TUwagiUstawien* uwagi = nullptr)
      : magazyn_(magazyn), czytelny_(magazyn.status() != QSettings::AccessError), uwagi_(uwagi) {}
  bool Czytelny() const { return czytelny_; }

  // The stored text, or nothing when the value is missing or too long to be one of ours.
  bool Tekst(const QString& sekcja, const QString& nazwa, QString& tekst) const {
    if (!czytelny_) return false;
    const QVariant v = magazyn_.value(sekcja + "/" + nazwa);
    if (!v.isValid()) return false;
    // An unquoted text with commas, typed into the file by hand, comes back split.
    QString t = v.metaType().id() == QMetaType::QStringList ? v.toStringList().join(",") : v.toString();
    if (t.size() > kMaxDlugoscUstawienia) {
      if (uwagi_) uwagi_->ZaDlugie.push_back((sekcja + "/" + nazwa).toStdString());
      return false;
    }
    tekst = std::move(t);
    return true;
  }

  std::string Napis(const QString& sekcja, const QString& nazwa, const std::string& domyslny) const {
    QString tekst;
    return Tekst(sekcja, nazwa, tekst) ? tekst.toStdString() : domyslny;
  }

  // Integer text, non-zero meaning true; a missing value or a text that is not a
  // number gives the default.
  bool Logiczna(const QString& sekcja, const QString& nazwa, bool domyslna) const {
    QString tekst;
    if (!Tekst(sekcja, nazwa, tekst)) return domyslna;
    bool liczba = false;
    const qlonglong v = tekst.trimmed().toLongLong(&liczba, 10);
    return liczba ? v != 0 : domyslna;
  }

  // A whole number of the range; a missing value, or one that is not such a
  // number, gives the default.
  int Calkowita(const QString& sekcja, const QString& nazwa, int od, int doWartosci, int domyslna) const {
    QString tekst;
    if (!Tekst(sekcja, nazwa, tekst)) return domyslna;
    bool liczba = false;
    const qlonglong v = tekst.trimmed().toLongLong(&liczba, 10);
    return liczba && v >= od && v <= doWartosci ? static_cast<int>(v) : domyslna;
  }

  void Lista(const QString& sekcja, std::vector<bool>& lista) const {
    for (std::size_t i = 0; i < lista.size(); ++i) {
      lista[i] = Logiczna(sekcja, QString::number(i), lista[i]);
    }
  }

 private:
  QSettings& magazyn_;
  bool czytelny_;
  TUwagiUstawien* uwagi_;
};

QString Logiczny(bool v) {
  return v ? QStringLiteral("1") : QStringLiteral("0");
}

void ZapiszListe(QSettings& magazyn, const QString& sekcja, const std::vector<bool>& lista) {
  for (std::size_t i = 0; i < lista.size(); ++i) {
    magazyn.setValue(sekcja + "/" + QString::number(i), Logiczny(lista[i]));
  }
}

bool Zatwierdz(QSettings& magazyn) {
  magazyn.sync();
  return magazyn.status() == QSettings::NoError;
}

// The file of the program's own store, found without opening it: opening
// reads it whole.
QString PlikMagazynu() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Torven/Travo.conf");
}

bool MagazynZaDuzy() {
  const QFileInfo plik(PlikMagazynu());
  return plik.exists() && plik.size() > kMaxRozmiarUstawien;
}

// The defaults every reading starts from.
void ZaznaczDomyslne(TStanUstawien& stan) {
  ZaznaczWszystkie(stan.ObliczeniaWyswietlaneElementy);
  ZaznaczWszystkie(stan.ObliczeniaWyswietlaneOpisy);
  ZaznaczWszystkie(stan.ModelWyswietlaneElementy);
}

// A store too large to be read is kept aside for whoever wants to look into it.
void OdlozZaDuzy() {
  if (!MagazynZaDuzy()) return;
  const QString plik = PlikMagazynu(), kopia = plik + QStringLiteral(".BAK");
  QFile::remove(kopia);
  if (!QFile::rename(plik, kopia)) QFile::remove(plik);
}

}  // namespace

bool WczytajUstawienia(QSettings& magazyn, TStanUstawien& stan, TUwagiUstawien* uwagi) {
  ZaznaczDomyslne(stan);
  const TCzytnik c(magazyn, uwagi);
  stan.Koszulka = c.Napis(kSekcja, "Koszulka", "Windows");
  stan.PelnaNotaObliczeniowa = c.Logiczna(kSekcja, "PelnaNotaObliczeniowa", stan.PelnaNotaObliczeniowa);
  stan.DrukujWykresy = c.Logiczna(kSekcja, "WydrukWykresow", stan.DrukujWykresy);
  stan.DrukujTabele = c.Logiczna(kSekcja, "WydrukTabel", stan.DrukujTabele);
  stan.Optymalizacja = c.Logiczna(kSekcja, "Optymalizacja", stan.Optymalizacja);
  stan.ObciazeniaZmienneNiezalezne =
      c.Logiczna(kSekcja, "ObciazeniaZmienneNiezalezne", stan.ObciazeniaZmienneNiezalezne);
  stan.UgiecieDopuszczalne = c.Calkowita(kSekcja, "UgiecieDopuszczalne", kMinGranicaUgiecia,
                                         kMaxGranicaUgiecia, stan.UgiecieDopuszczalne);
  ZaznaczAktywneProfile(stan.Profile, c.Napis(kSekcja, "AktywneProfile", ""));
  c.Lista("ModelWyswietlaneElementy", stan.ModelWyswietlaneElementy);
  c.Lista("ObliczeniaWyswietlaneElementy", stan.ObliczeniaWyswietlaneElementy);
  c.Lista("ObliczeniaWyswietlaneOpisy", stan.ObliczeniaWyswietlaneOpisy);
  return c.Czytelny();
}

bool ZapiszUstawienia(QSettings& magazyn, const TStanUstawien& stan) {
  const QString k = kSekcja;
  magazyn.setValue(k + "/Koszulka", QString::fromStdString(stan.Koszulka));
  magazyn.setValue(k + "/ModelWyswietlaneElementy", QString::number(stan.ModelWyswietlaneElementy.size()));
  magazyn.setValue(k + "/ObliczeniaWyswietlaneElementy",
                   QString::number(stan.ObliczeniaWyswietlaneElementy.size()));
  magazyn.setValue(k + "/ObliczeniaWyswietlaneOpisy",
                   QString::number(stan.ObliczeniaWyswietlaneOpisy.size()));
  magazyn.setValue(k + "/AktywneProfile", QString::fromStdString(TekstAktywnychProfili(stan.Profile)));
  magazyn.setValue(k + "/PelnaNotaObliczeniowa", Logiczny(stan.PelnaNotaObliczeniowa));
  magazyn.setValue(k + "/WydrukWykresow", Logiczny(stan.DrukujWykresy));
  magazyn.setValue(k + "/WydrukTabel", Logiczny(stan.DrukujTabele));
  magazyn.setValue(k + "/Optymalizacja", Logiczny(stan.Optymalizacja));
  magazyn.setValue(k + "/ObciazeniaZmienneNiezalezne", Logiczny(stan.ObciazeniaZmienneNiezalezne));
  magazyn.setValue(k + "/UgiecieDopuszczalne", QString::number(stan.UgiecieDopuszczalne));
  ZapiszListe(magazyn, "ModelWyswietlaneElementy", stan.ModelWyswietlaneElementy);
  ZapiszListe(magazyn, "ObliczeniaWyswietlaneElementy", stan.ObliczeniaWyswietlaneElementy);
  ZapiszListe(magazyn, "ObliczeniaWyswietlaneOpisy", stan.ObliczeniaWyswietlaneOpisy);
  return Zatwierdz(magazyn);
}

bool WczytajUstawieniaJezyka(QSettings& magazyn, TUstawieniaJezyka& jezyk) {
  const TCzytnik c(magazyn);
  jezyk.Slownik = c.Napis(kSekcja, "Slownik", jezyk.Slownik);
  jezyk.JezykWindows = c.Logiczna(kSekcja, "JezykWindows", jezyk.JezykWindows);
  return c.Czytelny();
}

bool ZapiszUstawieniaJezyka(QSettings& magazyn, const TUstawieniaJezyka& jezyk) {
  const QString k = kSekcja;
  magazyn.setValue(k + "/Slownik", QString::fromStdString(jezyk.Slownik));
  magazyn.setValue(k + "/JezykWindows", Logiczny(jezyk.JezykWindows));
  return Zatwierdz(magazyn);
}

// The program's own store; QSettings itself never throws, and saves its file
// whole (a new file renamed over the old one).
bool WczytajUstawienia(TStanUstawien& stan, TUwagiUstawien* uwagi) {
  if (MagazynZaDuzy()) {
    ZaznaczDomyslne(stan);
    if (uwagi) uwagi->ZaDuzyPlik = true;
    return false;
  }
  QSettings magazyn("Torven", "Travo");
  return WczytajUstawienia(magazyn, stan, uwagi);
}

bool ZapiszUstawienia(const TStanUstawien& stan) {
  OdlozZaDuzy();
  QSettings magazyn("Torven", "Travo");
  return ZapiszUstawienia(magazyn, stan);
}

bool WczytajUstawieniaJezyka(TUstawieniaJezyka& jezyk) {
  if (MagazynZaDuzy()) return false;
  QSettings magazyn("Torven", "Travo");
  return WczytajUstawieniaJezyka(magazyn, jezyk);
}

bool ZapiszUstawieniaJezyka(const TUstawieniaJezyka& jezyk) {
  OdlozZaDuzy();
  QSettings magazyn("Torven", "Travo");
  return ZapiszUstawieniaJezyka(magazyn, jezyk);
}

}  // namespace travo
