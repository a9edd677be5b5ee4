// The message catalogue table with its Polish defaults, and its translation.
#include "i18n/ZasobnikRoboczy.h"

#include <algorithm>
#include <iterator>

#include "i18n/Jezyk.h"

namespace travo {

namespace {
// Tekst returns this for an unknown name. It has static storage so that the returned reference
// outlives the call.
const std::string kPusty;

// One row of the default table: the name by which Tekst and UstawTekst find the entry and which
// Przetlumacz passes as identifier, and its Polish text.
struct TDomyslnyWpis {
  const char* nazwa;
  const char* tekst;
};

// Every entry with its default text: first the ones the program reads, then
// those a language file may carry although nothing reads them.
constexpr TDomyslnyWpis kDomyslne[] = {
    {"LabelDlugoscCalkowitaBelki", "Długość całkowita belki:"},
    {"LabelPODPORY", "PODPORY:"},
    {"Labelutwierdzenie", "utwierdzenie"},
    {"LabelPodporaPrzegubowa", "podpora przegubowa"},
    {"LabelXrownasie", "X="},
    {"LabelSilySkupione", "SIŁY SKUPIONE:"},
    {"Labelstale", "stałe"},
    {"Labelzmienne", "zmienne"},
    {"LabelPrownasie", "P="},
    {"LabelSilyRozlozone", "SIŁY ROZŁOŻONE:"},
    {"LabelWrownasie", "w="},
    {"LabelLiczbaWezlow", "Liczba węzłów:"},
    {"LabelCiezarWlasciwyBelki", "Ciężar właściwy belki:"},
    {"LabelCiezarCalkowityBelki", "Ciężar całkowity belki:"},
    {"LabelSumaObciazenStalych", "Suma obciążeń stałych:"},
    {"LabelSumaObciazenZmiennych", "Suma obciążeń zmiennych:"},
    {"LabelSzynaMontazowa", "Szyna montażowa:"},
    {"LabelDopuszczalneNaprezenie", "Dopuszczalne naprężenie:"},
    {"LabelDopuszczalneUgiecie", "Dopuszczalne ugięcie:"},
    {"LabelEkstremalneUgiecie", "Ekstremalne ugięcie:"},
    {"LabelPodstawaNaprezen", "Sprawdzenie naprężeń dla obciążeń charakterystycznych: σdop = fy / 1,5"},
    {"LabelObciazeniaZmienneNiezalezne", "Obciążenia zmienne niezależne: obwiednie wszystkich układów"},
    {"LabelKomunikatBrakOdpowiedniejSzyny1", "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO "},
    {"LabelKomunikatBrakOdpowiedniejSzyny2", "WYTRZYMAŁEJ I SZTYWNEJ!"},
    {"LabelNieprawidlowaGeometria", "Nieprawidłowa geometria!"},
    {"LabelNieprawidlowyPlikProjektu", "Nieprawidłowy plik projektu:"},
    {"LabelPlikDwukropek", "Plik:"},
    {"LabelIsniejeCzyNadpisac", "już istnieje. Czy nadpisać?"},
    {"LabelFontTahoma", "Tahoma"},
    {"LabelTytulWydruku", "TRAVO - PODPORA Z PROFILA MONTAŻOWEGO"},
    {"LabelData", "Data:"},
    {"LabelNaglowekReakcje", "Geometria, obciążenia, reakcje"},
    {"LabelNaglowekNaprezenia", "Wykres naprężeń"},
    {"LabelNaglowekUgiecia", "Wykres przemieszczeń"},
    {"LabelOpisUtwierdzenia", "( * utwierdzenie)"},
    {"LabelOpisStaleObciazenie", "( * stałe)"},
    {"LabelOpisXmm", "X [mm]"},
    {"LabelOpisSkupioneN", "P [N]"},
    {"LabelOpisWmm", "w [mm]"},
    {"LabelReakcje", "Reakcje:"},
    {"LabelReakcjaV", "R [N]"},
    {"LabelReakcjaM", "M [Nm]"},
    {"LabelNapisSilaPoprzeczna", "Ekstremalna siła poprzeczna="},
    {"LabelNapisMomentZginajacy", "Ekstremalny moment zginający="},
    {"LabelNapisNaprezenie", "Ekstremalne naprężenie="},
    {"LabelNapisUgiecie", "Ekstremalne ugięcie="},
    {"LabelStopkaStrona", "strona"},
    {"LabelRaportProfil", "Profil:"},
    {"LabelSprawdzenieNaprezen", "Sprawdzenie naprężeń:"},
    {"LabelSymbolNaprezeniaDop", "σdop"},
    {"LabelSprawdzenieUgiec", "Sprawdzenie ugięcia:"},
    {"LabelPorownanieProfili", "Porównanie zaznaczonych profili:"},
    {"LabelPorownanieProfil", "Profil"},
    {"LabelSymbolUgieciaDop", "fdop"},
    {"LabelPorownanieWykorzystanie", "Wykorzystanie"},
    {"LabelPorownanieMasa", "Masa [kg]"},
    {"LabelPorownanieSpelnia", "spełnia"},
    {"LabelPorownanieNieSpelnia", "nie spełnia"},
    {"LabelPrzypadekStaly", "Przypadek stały: ciężar własny belki i obciążenia stałe."},
    {"LabelPrzypadekZmienny", "Przypadek zmienny: wszystkie obciążenia zmienne działają razem."},
    {"LabelBezWspolczynnikow", "Obciążenia charakterystyczne, bez współczynników częściowych."},
    {"Label_Blad_Drukarki", "Błąd wydruku!"},
    {"Label_PoprawnyProfil", "Wydruk jedynie dla prawidłowo zaprojektowanych beleczek."},
    {"BladZapisuPliku", "Błąd zapisu pliku"},
    // What a project file held that its reading left out or could not read;
    // "%1" stands for the count.
    {"LabelNieczytelnaLiczbaPodpor", "Nieczytelna liczba wierszy podpór w pliku"},
    {"LabelNieczytelnaLiczbaSkupionych", "Nieczytelna liczba wierszy obciążeń skupionych w pliku"},
    {"LabelNieczytelnaLiczbaRozlozonych", "Nieczytelna liczba wierszy obciążeń rozłożonych w pliku"},
    {"LabelPominietoPodpory", "Pominięto %1 wierszy podpór"},
    {"LabelPominietoSkupione", "Pominięto %1 wierszy obciążeń skupionych"},
    {"LabelPominietoRozlozone", "Pominięto %1 wierszy obciążeń rozłożonych"},
    {"LabelPominietoOpis", "Pominięto %1 wierszy opisu obiektu"},
    // What a paste into a table did; "%1" stands for the count.
    {"LabelWklejonoWierszy", "Wklejono wierszy: %1"},
    {"LabelPominietoKomorek", "pominięto komórek: %1"},
    // The dialog of a batch of projects: headings, statuses and messages.
    {"LabelZestawienieTytul", "Zestawienie projektów"},
    {"LabelZestawienieOpis", "Opis"},
    {"LabelZestawieniePodpory", "Podpory"},
    {"LabelZestawienieProfil", "Profil"},
    {"LabelZestawienieMasa", "Masa [kg]"},
    {"LabelZestawienieReakcje", "Reakcje x:max/min [N]"},
    {"LabelZestawienieStatus", "Stan"},
    {"LabelZestawienieOk", "dobrano profil"},
    {"LabelZestawienieBrakProfilu", "brak profilu"},
    {"LabelZestawienieGeometria", "nieprawidłowa geometria"},
    {"LabelZestawienieNieczytelny", "nieczytelny"},
    {"LabelZestawienieNieZnaleziono", "nie znaleziono pliku"},
    {"LabelZestawienieNieProjekt", "to nie jest projekt TRAVO"},
    {"LabelZestawienieBladCyklu", "obliczenia nie zostały zakończone"},
    {"LabelZestawienieSzyny", "Szyny"},
    {"LabelZestawienieDlugosc", "Długość [m]"},
    {"LabelZestawienieReakcjaWDol", "Największy nacisk na podporę:"},
    {"LabelZestawienieOdrywanie", "Największe odrywanie od podpory:"},
    {"LabelZestawienieBrak", "brak"},
    {"LabelZestawienieZapiszCsv", "Zapisz CSV"},
    {"LabelZestawienieZamknij", "Zamknij"},
    {"LabelZestawienieBrakProjektow", "W wybranym folderze nie ma plików projektów (*.TRV)."},
    // Settings the program did not read: values far longer than any it writes.
    {"LabelUstawieniaZbytDuze", "Plik ustawień jest zbyt duży; użyto ustawień domyślnych"},
    {"LabelUstawienieZbytDlugie", "Pominięto zbyt długie ustawienie:"},
    // Not read by the program, kept so that language files may carry them.
    {"LabelPrintInfo1a", "Rysunek niniejszy stanowi informację o produktach"},
    {"LabelPrintInfo1b", "Torven Kaldexion i warunkach ich zastosowania, został opracowany"},
    {"LabelPrintInfo2a", "na podstawie dokumentacji technicznej Torven Kaldexion,"},
    {"LabelPrintInfo2b", "nie stanowi projektu w rozumieniu właściwych przepisów."},
    {"LabelBrakPomocy", "Brak pliku pomocy"},
    {"DocPrinterName", "TORVEN KALDEXION"},
    {"ErrPrn", "Błąd drukarki!"},
    {"LabelCzySkasowac", "Skasować wiersz?'"},
    {"LabelZapytanie", "Zapytanie"},
    {"LabelCzyZakonczyc", "Zakończyć pracę programu?"},
    {"BladOdczytuPliku", "Błąd odczytu pliku"},
    {"LabelCzyNoweDane", "Czy usunąć poprzednie dane?"},
    {"LabelBrakPrawidlowejBazyDanych", "Brak prawidlowej bazy danych!"},
    {"LabelZakonczonoDwg", "Zakończono analizę informacji o uchwutach rur z pliku DWG"},
    {"LabelPlik", "Plik"},
    {"LabelWybierzPoprawnyUchwyt", "Należy wybrać poprawny uchwyt!"},
    {"LabelNieedytowalnyWpis", "Ten wiersz program generuje automatycznie!"},
    {"LabelCzyRezygnacjaPoprawek", "Czy rezygnujesz z poprawek?"},
    {"LabelZbytWielkiRozstawPodpor", "Zbyt wielki rozstaw podpór!"},
    {"LabelPoprawDane", "Proszę poprawić dane!"},
    {"LabelStrona", "Strona"},
    {"LabelNakladanie", "Występują nakładające się elementy!"},
    {"LabelNiekompletnyWykaz", "Nieprawidłowo zaprojektowane podpory. Wykaz niekompletny."},
    {"LabelPustyArkusz", "Proszę najpierw zdefiniować podstawowe elementy (geometrię)!"},
    {"LabelSila", "Siła [N]"},
    {"LabelNazwa", "Nazwa"},
    {"LabelOznaczenie", "Oznaczenie"},
    {"LabelKomunikatNiedopasowanieZlaczki",
     "Brak w bazie złączki uchwytu dla zastosowanej szyny montażowej!"},
    {"LabelMAX", "max. "},
    {"Label_NAPIS_TAK", "Tak"},
    {"Label_NAPIS_NIE", "Nie"},
    {"Label_Blad_B", "Nieprawidłowe dane!"},
    {"LabelNapisOK", "OK"},
    {"LabelTytulDanych", "Dane:"},
    {"LabelTytulWynikow", "Wyniki:"},
    {"LabelMaterial", "Materiał:"},
    {"LabelGeometria", "Geometria:"},
};

// The translation of one text, or its default where the language has none.
std::string Tlumaczenie(const TJezyk& jezyk, const std::string& domyslny, const std::string& identyfikator) {
  // A result with an empty Tekst counts as no translation, so the default is kept. A language
  // therefore cannot turn a non-empty default into an empty text.
  TWynikTlumaczenia w = jezyk.Przetlumacz(domyslny, identyfikator);
  return w.Tekst.empty() ? domyslny : std::move(w.Tekst);
}

}  // namespace

// Until Przetlumacz runs, every text Tekst returns is the Polish default and every hint is empty.
TZasobnikRoboczy::TZasobnikRoboczy() {
  // All entries are known up front, so one allocation holds them. No method here adds or removes
  // entries, so references returned by Tekst stay attached to their entries.
  wpisy_.reserve(std::size(kDomyslne));
  // There is one entry per table row, in table order. The default text is stored both as the
  // current text and as the default that Przetlumacz and PrzywrocDomyslne start from, and both
  // hints start empty.
  for (const auto& d : kDomyslne) wpisy_.push_back({d.nazwa, d.tekst, "", d.tekst, ""});
}

// Linear search by exact, case-sensitive name; the first match wins. The reference is to the
// entry's own string, so a caller holding it sees whatever a later Przetlumacz, PrzywrocDomyslne
// or UstawTekst stores there, and must not keep it past the life of the object. Example:
// Tekst("LabelData") gives "Data:" until a language is applied.
const std::string& TZasobnikRoboczy::Tekst(std::string_view nazwa) const {
  auto it = std::find_if(wpisy_.begin(), wpisy_.end(), [&](const auto& w) { return w.Nazwa == nazwa; });
  return it == wpisy_.end() ? kPusty : it->Tekst;
}

// Changes only the current text of an existing entry; an unknown name adds nothing and gives
// false. The default is left untouched, so the next Przetlumacz or PrzywrocDomyslne replaces the
// value set here.
bool TZasobnikRoboczy::UstawTekst(std::string_view nazwa, std::string tekst) {
  auto it = std::find_if(wpisy_.begin(), wpisy_.end(), [&](const auto& w) { return w.Nazwa == nazwa; });
  if (it == wpisy_.end()) return false;
  it->Tekst = std::move(tekst);
  return true;
}

// Every pass starts from the stored Polish defaults, never from the texts of an earlier pass.
// Switching from one language to another therefore gives the same result as applying the second
// language to fresh defaults. Each entry is looked up twice: by its name for the text and by its
// name plus "(Hint)" for the hint, e.g. "LabelData" and "LabelData(Hint)".
void TZasobnikRoboczy::Przetlumacz(const TJezyk& jezyk) {
  for (auto& w : wpisy_) {
    // An entry the language lacks keeps its Polish default. This is decided entry by entry, so a
    // partial language file gives a mix of both languages.
    w.Tekst = Tlumaczenie(jezyk, w.Domyslny, w.Nazwa);
    // Hints default to empty, so a hint the language lacks stays empty.
    w.Podpowiedz = Tlumaczenie(jezyk, w.DomyslnaPodpowiedz, w.Nazwa + "(Hint)");
  }
  // The window's own title and hint follow the same lookup rule with kNazwaOkna as identifier. The
  // window hint has no default, so it stays empty unless the language supplies one.
  const std::string okno(kNazwaOkna);
  tytul_ = Tlumaczenie(jezyk, std::string(kDomyslnyTytul), okno);
  podpowiedzOkna_ = Tlumaczenie(jezyk, "", okno + "(Hint)");
}

// Undoes Przetlumacz and UstawTekst without needing a language. Texts and hints are reset from the
// defaults stored at construction and the title from kDomyslnyTytul, and the window hint is
// cleared to match its empty default in Przetlumacz.
void TZasobnikRoboczy::PrzywrocDomyslne() {
  for (auto& w : wpisy_) {
    w.Tekst = w.Domyslny;
    w.Podpowiedz = w.DomyslnaPodpowiedz;
  }
  tytul_ = kDomyslnyTytul;
  podpowiedzOkna_.clear();
}

}  // namespace travo
