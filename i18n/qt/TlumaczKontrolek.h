// Translating one window: every control that shows text gets the translation
// of its Polish design text from the loaded translation table.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

namespace travo {

struct TJezyk;

// The name of the status strip that is the main window's menu bar.
inline constexpr char kNazwaPaskaMenu[] = "StatusBarMenu";
// The main window's menu text before any translation.
inline constexpr std::string_view kDomyslnyNapisMenu = "  Plik   Konfiguracja   Koszulka   Pomoc";

// Form translation state, owned once by the application.
//
// Every pass starts from the Polish design texts. A window's first pass
// records each visited text before translating it; later passes first put the
// recorded text back, then translate it, so switching from one language to
// another never translates a translation. Windows recorded while
// PierwszyPrzebieg is set keep their texts in the language state's store
// (TJezyk::Stos), in visiting order; a window first translated after that keeps
// them in its own list.
//
// The component list of a window is taken once, at its first pass, with the
// number of texts each component gave; later passes walk that list. Widgets
// that Qt re-orders (raise()) or that appear later therefore cannot shift the
// replay, and a component that has since been destroyed still uses up its
// recorded texts.
class TStanTlumaczenia {
 public:
  // Record (set) or replay (clear) into the shared store; cleared by the
  // re-translation of all windows after its first successful pass.
  bool PierwszyPrzebieg = true;
  // The menu bar's text after the latest pass: the translated text of the
  // status strip named StatusBarMenu (Qt builds the hint line after it, so
  // the last strip visited would be the wrong one).
  std::string NapisMenu{kDomyslnyNapisMenu};

  struct TSkladnik {
    QPointer<QObject> Obiekt;
    int LiczbaNapisow = 0;  // texts recorded for it
  };
  struct TListaOkna {
    QPointer<QWidget> Okno;
    const void* Adres = nullptr;       // the window's address, to skip it once destroyed
    std::vector<TSkladnik> Skladniki;  // components, then the window itself (last)
    bool WeWspolnymStosie = true;      // texts in TJezyk::Stos, else in WlasneNapisy
    std::vector<std::string> WlasneNapisy;
  };

  // The list of a live window, or null before its first pass.
  TListaOkna* Lista(const QWidget* okno);

 private:
  friend class TPrzebiegOkna;
  friend void PominFormularz(const void*, TJezyk&, TStanTlumaczenia&);
  std::vector<TListaOkna> listy_;
};

// Translates the window's components, then the window's own caption and hint,
// with jezyk.Przetlumacz (texts missing from the loaded file are appended to
// it). Needs a loaded table; the caller rewinds jezyk.Stos before the first
// window of a pass and after the last. Components named in `stale` (names,
// such as the rights holder) are left exactly as they are: never looked up,
// never appended to a language file.
void PrzetlumaczFormularz(QWidget* okno, TJezyk& jezyk, TStanTlumaczenia& stan,
                          const QStringList& stale = {});

// For a window of the pass that no longer exists: uses up the texts it
// recorded in the shared store, so that the windows after it stay in step.
void PominFormularz(const void* adresOkna, TJezyk& jezyk, TStanTlumaczenia& stan);

}  // namespace travo
